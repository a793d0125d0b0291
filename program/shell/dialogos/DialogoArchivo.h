#pragma once
// Qt's own file dialog as the program opens it: the detail view, its size,
// type and date columns written in the interface language (dates with the
// year in four digits), and wide enough that a file's name, size, type and
// date show whole.

#include <QFileDialog>
#include <QString>

#include <cstdint>

class DialogoArchivo : public QFileDialog {
  Q_OBJECT

 public:
  // `idioma` is the language offset of the texts (0 Spanish, 10000 Basque).
  DialogoArchivo(QWidget* propietario, int32_t idioma, const QString& titulo,
                 const QString& carpeta);

  // Offers every file and the record files (.dat, .txt), named in the
  // interface language.
  void FiltrarFicherosTexto();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  // Once the dialog is on screen, widens it (no wider than the screen) until
  // the listed folder's columns and the places beside them show whole; Qt
  // reads a folder after the dialog is built, so this runs again then.
  void AjustarAncho();

  int32_t idioma_;
};
