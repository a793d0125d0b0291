#pragma once
// The file-choice control: the path offered or chosen, and a button that
// opens the file dialog. The file-choice window and the import and
// validation windows add it as their child "ctrSelFichero"; it starts from
// objSelFichero().RutaPorDefecto.

#include <QWidget>

class Forma;
class QLineEdit;
class QPushButton;

class ctrSelFichero : public QWidget {
  Q_OBJECT

 public:
  explicit ctrSelFichero(QWidget* contenedor = nullptr);

  // The path shown.
  QString RutaFichero() const;

 private:
  void cmdExplorar_Click();
  // The window named `nombre` that holds this control, however deep; else
  // nullptr.
  QWidget* Anfitrion(const QString& nombre) const;

  Forma* shpMarcoExplorador_ = nullptr;
  QLineEdit* lblRuta_ = nullptr;
  QPushButton* cmdExplorar_ = nullptr;
};
