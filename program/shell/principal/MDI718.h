#pragma once
// The main window: a multiple-document frame whose working windows open in its
// document area. Closing it (its close box, Salir) first lets every working
// window with unsaved changes ask its question, then closes every other
// window and ends the program; the desktop ending the session asks the same.

#include <QMainWindow>

class MenusMDI718;
class QMdiArea;

class MDI718 : public QMainWindow {
  Q_OBJECT

 public:
  MDI718();
  ~MDI718() override;

  // The main window while one exists, else nullptr.
  static MDI718* Instancia();

  QMdiArea* AreaDocumentos() const { return area_; }

  // True while the window closes, taking every other window with it.
  bool Cerrando() const { return cerrando_; }

  // The window's texts from the string table in the current language; run
  // at load and again after a change of language.
  void AñadirCaptions();

  // Activation: the first one after load completes start-up; later ones do
  // nothing.
  void Form_Activate();

 protected:
  bool event(QEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Form_Load();

  QMdiArea* area_;
  MenusMDI718* menus_ = nullptr;
  bool PrimeraActivacion = false;
  bool cerrando_ = false;
};
