#pragma once
// The file-choice control: the path offered or chosen, and a button that
// opens the file dialog. Windows add it at run time by its name
// "Vertalo.ctrSelFichero"; it starts from objSelFichero().RutaPorDefecto.

#include <QWidget>

class Forma;
class QLineEdit;
class QPushButton;

class ctrSelFichero : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString RutaFichero READ RutaFichero)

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
