#pragma once
// A code box of the record editor and its tabs (country, key, book,
// operation, the intra-community codes): a Tab stop right before its picker,
// which selects its whole text on entering. The user may type a code into
// it: once another control of the window has the focus, however the box
// was left (Tab, a click, the window coming back from another application
// with the keyboard elsewhere), a code of the box's list is taken as if it
// had been chosen from the list (the owner's SelValorLista, with the list's
// entry current), so that what the box shows is what the record holds; any
// other text gives the box back the code it showed, with the desktop's
// beep. The focus going to another window or to the box's context menu and
// back into the box is no leaving.

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QTreeWidget;

class CajaCodigo : public QObject {
 public:
  // `lista` is the key of the code list; `elegir` is the owner's choice
  // from the list, handed the list view.
  CajaCodigo(QLineEdit* caja, QString lista, std::function<void(QTreeWidget*)> elegir);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Tomar();

  QLineEdit* caja_;
  QString lista_;
  std::function<void(QTreeWidget*)> elegir_;
  // The code the program last wrote into the box, which is what the record
  // holds; what the user types does not change it.
  QString mostrado_;
};
