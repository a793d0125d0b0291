#pragma once
// The picker button of a code field (the "pic" controls): a small picture
// button beside the code box it serves, whose click opens the field's lookup
// list. It takes the focus, and Enter clicks it as Space does. Its picture
// follows its state: picture 4 of the main window's ilsMDI32 at rest, 5 while
// it or the box it serves has the focus, 7 while it is disabled.

#include <QPointer>
#include <QToolButton>

class BotonLista : public QToolButton {
  Q_OBJECT

 public:
  explicit BotonLista(QWidget* padre = nullptr);

  // The code box this button serves: the box's focus lights the button too.
  void Servir(QWidget* caja);

  // The number in ilsMDI32 of the picture shown.
  int Imagen() const { return imagen_; }

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Actualizar();

  QPointer<QWidget> caja_;
  int imagen_ = 0;
};
