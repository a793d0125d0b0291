#pragma once
// A code box of the record editor and its tabs (country, key, book,
// operation, the intra-community codes): a Tab stop right before its picker,
// which selects its whole text on entering. The user may type a code into
// it: once another control of the window has the focus, however the box
// was left (Tab, a click, the window coming back from another application
// with the keyboard elsewhere), a code of the box's list is taken as if it
// had been chosen from the list (the owner's SelValorLista, with the list's
// entry current), so that what the box shows is what the record holds. A
// box the user empties is taken as the list's empty entry, which clears the
// field (the save's checks report a field that may not be empty). Any other
// text gives the box back the code it showed, with the desktop's beep. The
// focus going to another window or to the box's context menu and back into
// the box is no leaving.

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QTreeWidget;
class QWidget;

class CajaCodigo : public QObject {
  Q_OBJECT

 public:
  // `lista` is the key of the code list; `elegir` is the owner's choice
  // from the list, handed the list view.
  CajaCodigo(QLineEdit* caja, QString lista, std::function<void(QTreeWidget*)> elegir);

  // Before a record is saved: every code box inside `raiz` is left as the
  // focus leaving it leaves it, whether or not the window has the focus.
  static void Dejar(const QWidget* raiz);
  // Before a record is left, when no control may take the focus from the
  // box being typed in (the program ending, a window's close box): the
  // typing of every code box inside `raiz` is taken as leaving the box takes
  // it. A text that is none of a box's codes stays in its box as typed, and
  // the answer is true: typing the record does not hold.
  static bool TomarEscritos(const QWidget* raiz);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  enum class Toma { Nada, Tomada, NoEsCodigo };
  // What the box shows into the record, when the user changed it.
  Toma Tomar();
  // Tomar, and a text that is no code gives way to the code the box showed,
  // with the desktop's beep.
  void Dejar();
  // Each code box inside `raiz`, as long as it lasts: a choice may replace
  // an editor, and the code boxes in it.
  static void ParaCada(const QWidget* raiz, const std::function<void(CajaCodigo&)>& hacer);

  QLineEdit* caja_;
  QString lista_;
  std::function<void(QTreeWidget*)> elegir_;
  // The code the program last wrote into the box, which is what the record
  // holds; what the user types does not change it.
  QString mostrado_;
};
