#pragma once
// Where each taon has been: its last N display points, kept in 3-D so that a
// view turned or zoomed later turns and zooms the trail too. A ring buffer:
// adding a position past N overwrites the oldest, without allocating.

#include <vector>

#include "Extended.h"
#include "TaonState.h"

namespace velmora {

class TrailStore {
 public:
  struct Point {
    Extended x = 0, y = 0, z = 0;
    bool present = false;  // the taon was present when the point was taken
  };

  // Keeps `length` positions per taon; 0 keeps none (trails off).
  explicit TrailStore(int length = 0);

  int Length() const { return length_; }
  // Positions held per taon: up to Length().
  int Count() const { return count_; }
  void Clear() { count_ = 0; }

  // The display point of every taon 1..60 becomes its newest position.
  void Add(const TaonState& st);

  // Taon i's position `age` steps back: 0 the newest, Count() - 1 the oldest.
  const Point& At(int taon, int age) const;

 private:
  int length_ = 0;
  int count_ = 0;
  int newest_ = -1;  // slot of the newest positions
  std::vector<Point> points_;  // slot by slot, 60 taons each
};

}  // namespace velmora
