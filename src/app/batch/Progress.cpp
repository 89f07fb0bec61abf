/*
 * Keeps one status line up to date by returning to its start and writing over it. Report decides
 * whether a refresh is due, Show builds and prints the line, and the destructor ends a line still
 * open.
 */
#include "Progress.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

namespace velmora {

namespace {

// Often enough to look alive, seldom enough to cost nothing and not flicker.
constexpr double kRefreshSeconds = 0.25;
// A time left beyond this (a rate near zero) is shown as unknown.
constexpr double kLongestShown = 1e7;

}  // namespace

double Progress::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// start_ calls clock_, so clock_ must stay declared before it: members are initialised in
// declaration order.
Progress::Progress(std::ostream& err, bool shown, long long total, Clock clock)
    : err_(err), shown_(shown), total_(total), clock_(std::move(clock)), start_(clock_()), last_(start_) {}

Progress::~Progress() {
  if (lineOpen_) err_ << "\n" << std::flush;
}

void Progress::Report(long long done) {
  if (!shown_) return;
  const double now = clock_();
  if (now - last_ < kRefreshSeconds && done != total_) return;
  last_ = now;
  Show(done, now);
}

void Progress::Show(long long done, double now) {
  const double seconds = now - start_;
  // A rate of 0 stands for unknown and avoids dividing by zero when no time has passed.
  const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
  std::string line = "step " + std::to_string(done) + "/" + std::to_string(total_) + ", ";
  line += rate > 0 ? std::to_string(std::llround(rate)) + " steps/s, " : "- steps/s, ";
  // With 300 of 1000 steps done in 2 s, the rate is 150 and 700 / 150 rounds to "0:05 left".
  const double left = rate > 0 ? static_cast<double>(total_ - done) / rate : -1;
  if (done == total_) line += "done in " + ClockText(seconds);
  else line += (left >= 0 && left < kLongestShown ? ClockText(left) : std::string("-")) + " left";
  // Measured before padding, so the blanks cover just the previous text: 37 characters after 40
  // get 3 spaces.
  const std::size_t width = line.size();
  if (width < width_) line.append(width_ - width, ' ');
  width_ = width;
  err_ << '\r' << line;
  lineOpen_ = done != total_;
  if (!lineOpen_) err_ << '\n';
  err_ << std::flush;
}

std::string ClockText(double seconds) {
  // Rounding before splitting makes 59.6 s "1:00", never "0:60"; 3725 s gives "1:02:05".
  const long long s = std::llround(seconds);
  char text[40];
  if (s >= 3600) std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  else std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
  return text;
}

}  // namespace velmora
