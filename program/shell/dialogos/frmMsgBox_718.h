#pragma once
// The program's own message box: a notice of what went well (kind 0), a
// question (kind 1), a note shown while some work runs (kind 2) or a fault
// or refusal (kind 3, a notice under the warning sign of the desktop's
// message boxes). The answer lands in RespuestaMensaje: 0 Aceptar, 1
// Cancelar. The box bears its title in the window's title bar too, and grows
// to show its title and its whole text (up to the screen's height, beyond
// which the text scrolls).

#include <QDialog>
#include <QString>

#include <cstdint>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Kinds of MostrarMensaje.
inline constexpr int32_t kMensajeAviso = 0;
inline constexpr int32_t kMensajePregunta = 1;
inline constexpr int32_t kMensajeNota = 2;
inline constexpr int32_t kMensajeFallo = 3;

// Shows `mensaje` under the title `titulo` as the kind says and returns
// RespuestaMensaje: after the user's answer for kinds 0, 1 and 3, at once for
// kind 2 (the caller closes that note with CerrarMensaje). Any other kind
// shows nothing.
int32_t MostrarMensaje(const QString& mensaje, const QString& titulo, int32_t tipo);

// Closes the message box when one is shown (the end of a kind-2 note).
void CerrarMensaje();

class frmMsgBox_718 : public QDialog {
  Q_OBJECT

 public:
  explicit frmMsgBox_718(QWidget* propietario);

  void Preparar(const QString& mensaje, const QString& titulo, int32_t tipo);

 protected:
  void showEvent(QShowEvent* evento) override;
  void reject() override;

 private:
  // Widens the box for its title and lengthens it for its text, the buttons
  // and the check box moving along.
  void AjustarAlTexto(const QString& mensaje, const QString& titulo);
  // Lengthens the box by `pixeles`, no longer than the screen allows.
  void Alargar(int pixeles);
  void cmdAceptar_Click();
  void cmdCancelar_Click();

  int32_t tipo_ = kMensajeAviso;
  QLabel* lblTitulo_ = nullptr;
  QLabel* imgMsgBox_ = nullptr;
  QPlainTextEdit* txtMensaje_ = nullptr;
  QPushButton* cmdAceptar_ = nullptr;
  QPushButton* cmdCancelar_ = nullptr;
  QCheckBox* chkMostrarMensaje_ = nullptr;
};
