// The window's listing export as CSV: the header, every taon at the state's
// step, an absent taon with empty value fields.

#include <gtest/gtest.h>

#include "documents/TrajectoryCsv.h"

namespace velmora {
namespace {

TEST(ListingCsv, ListsEveryTaonAtTheCurrentStep) {
  TaonState st;
  st.TaonCount = 2;
  st.StepCount = 7;
  st.Present[1] = 1;
  st.CoordX[1] = 0.5L;
  st.VeloZ[1] = -2;
  st.Present[2] = 0;
  st.CoordX[2] = 9;
  EXPECT_EQ(ListingCsv(st),
            "step,taon,x,y,z,vx,vy,vz\n"
            "7,1,0.5,0,0,0,0,-2\n"
            "7,2,,,,,,\n");
}

}  // namespace
}  // namespace velmora
