#pragma once
// The file-choice control: the path offered or chosen, and a button that
// opens the file dialog. The file-choice window and the import and
// validation windows add it as their child "ctrSelFichero"; it starts from
// objSelFichero().RutaPorDefecto, and tells its window of every file chosen
// with the button (RutaElegida).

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

 signals:
  // The user chose `ruta` in the file dialog; it is shown already.
  void RutaElegida(const QString& ruta);

 private:
  void cmdExplorar_Click();

  Forma* shpMarcoExplorador_ = nullptr;
  QLineEdit* lblRuta_ = nullptr;
  QPushButton* cmdExplorar_ = nullptr;
};
