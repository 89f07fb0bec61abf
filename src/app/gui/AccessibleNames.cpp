/*
 * Finds the main window's controls by object name and gives them texts from the table below,
 * translated when NameControls runs. The table comes first, then the page control's tab bar, then
 * the parameter fields listed in kDocumentValues, so for a control named twice the later step
 * decides. Lookup is by string alone: a control whose object name changes loses its spoken name
 * without any error.
 */
#include "app/gui/AccessibleNames.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "simulation/DocumentValues.h"

namespace velmora {

namespace {

// Texts to leave out are empty strings, not null pointers, because NameControls reads their first
// character without a null check.
struct SpokenControl {
  const char* control;      // object name
  const char* name;         // empty: the control's own text names it
  const char* description;  // empty: the name says enough
};

// QT_TRANSLATE_NOOP marks a text for the translation tools and leaves it in English here; the
// translation happens in Spoken.
constexpr SpokenControl kSpokenControls[] = {
    {"Scene", QT_TRANSLATE_NOOP("AccessibleNames", "Scene"),
     QT_TRANSLATE_NOOP("AccessibleNames",
                       "The taons. Drag with the left button to turn them, with the right button to roll and zoom.")},
    {"Blockade", "", QT_TRANSLATE_NOOP("AccessibleNames", "Holds some taons in place during a run")},
    {"FName", QT_TRANSLATE_NOOP("AccessibleNames", "File name"),
     QT_TRANSLATE_NOOP("AccessibleNames", "The path of the current document")},
    {"PageControl", QT_TRANSLATE_NOOP("AccessibleNames", "Listing and commentary"), ""},
    {"DaonsTable", QT_TRANSLATE_NOOP("AccessibleNames", "Listing"),
     QT_TRANSLATE_NOOP("AccessibleNames", "The taons' coordinates; a double click shows their velocities")},
    {"Comment", QT_TRANSLATE_NOOP("AccessibleNames", "Commentary"),
     QT_TRANSLATE_NOOP("AccessibleNames", "The document's comment")},
    {"Taoscope", "",
     QT_TRANSLATE_NOOP("AccessibleNames", "Pair factor +1 for even pairs and -1 for odd ones")},
    {"Gravoscope", "", QT_TRANSLATE_NOOP("AccessibleNames", "Pair factor -1 for every pair")},
    {"Edit1", QT_TRANSLATE_NOOP("AccessibleNames", "Group 1, taons 1 to 20"), ""},
    {"Edit2", QT_TRANSLATE_NOOP("AccessibleNames", "Group 2, taons 21 to 40"), ""},
    {"Edit3", QT_TRANSLATE_NOOP("AccessibleNames", "Group 3, taons 41 to 60"), ""},
    {"EditDT", QT_TRANSLATE_NOOP("AccessibleNames", "dt, time step"), ""},
    {"CheckBox1", "", QT_TRANSLATE_NOOP("AccessibleNames", "Switches out the force of group 1")},
    {"CheckBox2", "", QT_TRANSLATE_NOOP("AccessibleNames", "Switches out the force of group 2")},
    {"CheckBox3", "", QT_TRANSLATE_NOOP("AccessibleNames", "Switches out the force of group 3")},
    {"CheckBox4", "", QT_TRANSLATE_NOOP("AccessibleNames", "The other form of the force of group 1")},
    {"Cool", "", QT_TRANSLATE_NOOP("AccessibleNames", "Slows every taon down at each step")},
    {"ShowList", "", QT_TRANSLATE_NOOP("AccessibleNames", "Fills the listing after every step")},
    {"ShapeLime", QT_TRANSLATE_NOOP("AccessibleNames", "Green lamp"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Lit while no run goes")},
    {"ShapeRed", QT_TRANSLATE_NOOP("AccessibleNames", "Red lamp"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Lit while a run goes")},
    {"TrackBar", QT_TRANSLATE_NOOP("AccessibleNames", "Amplitude"),
     QT_TRANSLATE_NOOP("AccessibleNames", "How far one turn or zoom moves the view")},
    {"LTime", QT_TRANSLATE_NOOP("AccessibleNames", "Time step number"),
     QT_TRANSLATE_NOOP("AccessibleNames", "A double click follows or freezes it during a run")},
};

// The context must be the same "AccessibleNames" that the table's marks use. With a different one
// no translation would be found and the English text would come back.
QString Spoken(const char* text) { return QCoreApplication::translate("AccessibleNames", text); }

}  // namespace

void NameControls(QMainWindow& window) {
  for (const SpokenControl& c : kSpokenControls) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(c.control));
    if (control == nullptr) continue;  // Cool: one edition only
    // An empty text is skipped, not set, so the control keeps what it has. Blockade, for instance,
    // gets a description here but goes on being named by its own caption.
    if (*c.name != '\0') control->setAccessibleName(Spoken(c.name));
    if (*c.description != '\0') control->setAccessibleDescription(Spoken(c.description));
  }
  // The tab bar is a widget of its own inside the QTabWidget, so the name the table gives
  // PageControl does not reach it.
  if (auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl")))
    pages->tabBar()->setAccessibleName(Spoken(QT_TRANSLATE_NOOP("AccessibleNames", "Pages")));
  // Each parameter field after its label: "Parameter A1".
  for (const DocumentValue& value : kDocumentValues) {
    // Values of group 0 get no "Parameter" name; a name the table has given their field stays.
    if (value.group == 0) continue;
    if (auto* field = window.findChild<QWidget*>(QString::fromLatin1(value.fieldName)))
      field->setAccessibleName(Spoken(QT_TRANSLATE_NOOP("AccessibleNames", "Parameter %1"))
                                   .arg(QString::fromLatin1(value.name)));
  }
}

}  // namespace velmora
