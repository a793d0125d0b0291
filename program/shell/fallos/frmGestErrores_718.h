#pragma once
// The error window: where every run-time fault ends. It shows the window and
// the event the fault reached, the log file it wrote and, on request, the
// description. Its texts are fixed, in Spanish.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmGestErrores_718 : public QDialog {
  Q_OBJECT

 public:
  // Writes the log, fills the window and shows it modally; returns when the
  // user has closed it. Each call makes a new, collapsed window.
  static void Mostrar(const QString& formulario, const QString& Evento, const QString& DescError);
  // Writes the log file and returns its path, also when it could not be
  // written: a failed log never keeps the fault from being shown.
  static QString ErrorADisco(const QString& formulario, const QString& Evento,
                             const QString& DescError);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  explicit frmGestErrores_718(QWidget* propietario);

  void Form_Load();
  void cmdMas_Click();
  void Image1_DragDrop();
  void Rellenar(const QString& formulario, const QString& Evento, const QString& DescError);
  static QString NombrePC();
  static QString pathTemporal();

  QLabel* Image1_ = nullptr;
  QLineEdit* txtError_[3] = {};
  QPlainTextEdit* txtDescripcion_ = nullptr;  // txtError 3
  QFrame* detalles_ = nullptr;                // Frame1 1
  QPushButton* cmdMas_ = nullptr;
};
