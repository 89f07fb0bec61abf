// The progress line of a long run, on a clock the test moves by hand.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Progress.h"

namespace velmora {
namespace {

class ProgressLine : public ::testing::Test {
 protected:
  Progress::Clock clock = [this] { return now; };
  double now = 100;  // any start
  std::ostringstream err;

  // What the progress printed since the last call.
  std::string Printed() {
    std::string text = err.str();
    err.str("");
    return text;
  }
};

TEST_F(ProgressLine, ShowsStepsRateAndTimeLeftAFewTimesASecond) {
  Progress progress(err, true, 1000, clock);
  now += 0.125;
  progress.Report(10);
  EXPECT_EQ(Printed(), "");  // too soon
  now += 0.125;
  progress.Report(25);
  EXPECT_EQ(Printed(), "\rstep 25/1000, 100 steps/s, 0:10 left");
  now += 0.125;
  progress.Report(45);
  EXPECT_EQ(Printed(), "");  // too soon after the last line
  now += 9.625;  // 10 s in all
  progress.Report(500);
  EXPECT_EQ(Printed(), "\rstep 500/1000, 50 steps/s, 0:10 left");
  now += 3590;  // an hour in all
  progress.Report(999);
  EXPECT_EQ(Printed(), "\rstep 999/1000, 0 steps/s, 0:04 left ");
  now += 0.015625;  // the last step is always shown, and ends the line
  progress.Report(1000);
  EXPECT_EQ(Printed(), "\rstep 1000/1000, 0 steps/s, done in 1:00:00\n");
}

TEST_F(ProgressLine, AShorterLineBlanksTheRestOfTheLongerOne) {
  Progress progress(err, true, 100, clock);
  now += 1;
  progress.Report(50);
  EXPECT_EQ(Printed(), "\rstep 50/100, 50 steps/s, 0:01 left");
  now += 9;
  progress.Report(60);
  EXPECT_EQ(Printed(), "\rstep 60/100, 6 steps/s, 0:07 left ");
}

TEST_F(ProgressLine, HiddenShowsNothing) {
  {
    Progress progress(err, false, 10, clock);
    now += 5;
    progress.Report(5);
    progress.Report(10);
  }
  EXPECT_EQ(err.str(), "");
}

// A run cut short (a fault, an I/O error) leaves no half line for the
// message that follows.
TEST_F(ProgressLine, ARunCutShortEndsTheLine) {
  {
    Progress progress(err, true, 10, clock);
    now += 1;
    progress.Report(3);
  }
  EXPECT_EQ(err.str(), "\rstep 3/10, 3 steps/s, 0:02 left\n");
}

TEST(ClockText, MinutesAndSecondsThenHours) {
  const std::pair<double, const char*> cases[] = {
      {0, "0:00"}, {0.4, "0:00"}, {59.6, "1:00"}, {61, "1:01"}, {3599, "59:59"}, {3600, "1:00:00"},
      {36000 + 62, "10:01:02"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ClockText(seconds), text) << seconds;
}

}  // namespace
}  // namespace velmora
