#pragma once
// Qt's own file dialog as the program opens it: the detail view, its size,
// type and date columns written in the interface language, and wide enough
// that a file's name, size, type and date show whole.

#include <QFileDialog>
#include <QString>

#include <cstdint>

class DialogoArchivo : public QFileDialog {
  Q_OBJECT

 public:
  // `idioma` is the language offset of the texts (0 Spanish, 10000 Basque).
  DialogoArchivo(QWidget* propietario, int32_t idioma, const QString& titulo,
                 const QString& carpeta);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  // Widens the dialog on screen, within the screen, until every column of
  // the listed folder fits; Qt lists a folder after the dialog is built.
  void AjustarAncho();
};
