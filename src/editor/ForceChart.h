#pragma once
// Image1 of the editor: two charts of the pair force law against distance,
// the group 1 term above and the group 2 and 3 terms below. They follow the
// parameters they are given and the main window's force switches: the form
// of the group 1 term (exponential or v form), the groups switched out, and
// the pair factor of the scope (Gravoscope -1 for every pair; Taoscope +1
// for pairs of even number difference, -1 for odd ones). The legends say
// which form, groups and factor are shown. A chart starts empty with a note;
// parameters that would fault leave the last good curves in place, with no
// error shown. Each chart is a PlotWidget; this class chooses what they
// show and the vertical ranges.

#include <QCoreApplication>
#include <QWidget>

#include "editor/ForceCurves.h"
#include "simulation/ForceSwitches.h"
#include "view/widgets/PlotWidget.h"

namespace velmora {

class ForceChart : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(ForceChart)

 public:
  static constexpr int kWidth = 217;
  static constexpr int kHeight = 385;

  explicit ForceChart(char decimalSeparator, QWidget* parent = nullptr);

  // The switches the next ShowGroupOne and the drawing follow.
  void SetSwitches(const ForceSwitches& switches);
  // The pair factor the curves are drawn with.
  int PairFactor() const { return switches_.taoscope ? 1 : -1; }

  // Recomputes a chart; false (and the old curves kept) when the values
  // would fault or cannot be drawn.
  bool ShowGroupOne(Extended A1, Extended B1);
  bool ShowGroupTerms(const GroupTermParameters& group2, const GroupTermParameters& group3);

  // Marks which charts no longer follow the fields (a field that does not
  // convert, or values without a curve): their legends turn grey.
  void SetStale(bool groupOne, bool groupTerms);
  bool GroupOneStale() const { return groupOneStale_; }
  bool GroupTermsStale() const { return groupTermsStale_; }

  // The curves on show for a unit pair factor, and the parameters they were
  // computed from.
  const ForceCurve& GroupOne() const { return groupOne_; }
  const GroupTermCurves& GroupTerms() const { return groupTerms_; }
  Extended ShownB1() const { return b1_; }
  bool ShowsVForm() const { return vFormShown_; }
  const GroupTermParameters& ShownGroup2() const { return group2_; }

  // The upper and the lower chart.
  const PlotWidget& GroupOnePlot() const { return *groupOnePlot_; }
  const PlotWidget& GroupTermsPlot() const { return *groupTermsPlot_; }

 private:
  void Redraw();
  void ShowGroupOnePlot();
  void ShowGroupTermsPlot();
  QString Number(Extended value) const;
  QString ShortNumber(double value) const;
  QString FactorText() const;

  char separator_;
  PlotWidget* groupOnePlot_;
  PlotWidget* groupTermsPlot_;
  ForceCurve groupOne_;
  GroupTermCurves groupTerms_;
  Extended a1_ = 0, b1_ = 0;
  GroupTermParameters group2_, group3_;
  bool groupOneStale_ = false, groupTermsStale_ = false;
  ForceSwitches switches_;
  bool vFormShown_ = false;  // the group 1 curve on show is of the v form
};

}  // namespace velmora
