/*
 * Shows the progress of long work from the shared counters ProgresoActual and ProgresoMaximo.
 * AvanzarProgreso adds the steps and calls ActivarProgreso, which lets Qt handle pending events
 * and redraws the bar when the change is worth it. A click on the button only raises a flag, which
 * a later ActivarProgreso call reports to the working code. Finishing, cancelling and closing the
 * window end in Descargar, which hides it and zeroes the count for the next job.
 */
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <limits>

#include "library/data/Fallo.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/Puntero.h"

namespace {

// "Modelo 718", the title of the program's own messages.
constexpr int kTituloPrograma = 102;

}  // namespace

frmBarraDeProgreso_718::frmBarraDeProgreso_718(QWidget* propietario)
    : QWidget(propietario, Qt::Dialog) {
  setObjectName(QStringLiteral("frmBarraDeProgreso_718"));
  setFixedSize(Pixeles(5400), Pixeles(1800));
  // The hourglass over the window, the arrow over the one thing to click.
  setCursor(Qt::WaitCursor);

  lblTitulo_ = new QLabel(this);
  lblTitulo_->setObjectName(QStringLiteral("lblTitulo"));
  bpgGeneral_ = new QProgressBar(this);
  bpgGeneral_->setObjectName(QStringLiteral("bpgGeneral"));
  bpgGeneral_->setRange(0, 0);
  bpgGeneral_->setValue(0);
  cmdCancelar_ = new QPushButton(this);
  cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
  cmdCancelar_->setCursor(Qt::ArrowCursor);
  connect(cmdCancelar_, &QPushButton::clicked, this, [this] { cancelar_ = true; });

  auto* capas = new QVBoxLayout(this);
  capas->addWidget(lblTitulo_);
  capas->addWidget(bpgGeneral_);
  capas->addWidget(cmdCancelar_, 0, Qt::AlignHCenter);
  AplicarEstilo(this);
  PonerReloj({});
}

void frmBarraDeProgreso_718::PonerReloj(std::function<int64_t()> reloj) {
  // The default clock counts monotonic milliseconds. The last drawing time is taken again from the
  // new clock, since readings of two clocks cannot be compared.
  if (!reloj) reloj = [] { return QDeadlineTimer::current().deadline(); };
  reloj_ = std::move(reloj);
  dibujadoEn_ = reloj_();
}

void frmBarraDeProgreso_718::setTitulo(const QString& titulo) { lblTitulo_->setText(titulo); }

void frmBarraDeProgreso_718::ActivarProgreso(bool& cancelado) {
  if (ProgresoMaximo > 0) {
    bpgGeneral_->setMaximum(ProgresoMaximo);
    // Descargar lowers the flag, so one click is reported once. With a maximum of zero or less
    // this is skipped and `cancelado` keeps the caller's value.
    if (cancelar_) {
      cancelado = true;
      Descargar();
      return;
    }
    cancelado = false;
  }
  if (ProgresoActual >= ProgresoMaximo) {
    if (ProgresoActual == ProgresoMaximo) bpgGeneral_->setValue(ProgresoActual);
    Descargar();
    return;
  }
  QCoreApplication::processEvents();
  const int32_t paso = ProgresoActual - anterior_;
  anterior_ = ProgresoActual;
  // With a maximum of 1000 the bar must be at least 5 behind, and then either this call advanced
  // 20 or more, or over 50 ms have passed since the last drawing. Below 50 both divisions give 0,
  // so any step that does not go back is drawn.
  const bool seVe = qAbs(ProgresoActual - bpgGeneral_->value()) >= ProgresoMaximo / 200;
  constexpr int64_t kEntreDibujosMs = 50;
  const int64_t ahora = reloj_();
  if (seVe && (paso >= ProgresoMaximo / 50 || ahora - dibujadoEn_ > kEntreDibujosMs)) {
    bpgGeneral_->setValue(ProgresoActual);
    dibujadoEn_ = ahora;
  }
}

void frmBarraDeProgreso_718::Descargar() {
  hide();
  // This drops every override cursor, including those set by the calling code.
  PunteroNormal();
  cancelar_ = false;
  ProgresoActual = 0;
  anterior_ = 0;
}

void frmBarraDeProgreso_718::showEvent(QShowEvent* evento) {
  // Each showing starts as a fresh load: the program's title and the
  // caption in the current language, an empty bar.
  setWindowTitle(Texto(kTituloPrograma));
  cmdCancelar_->setText(Texto(107));
  // A negative maximum counts as 0, and Qt draws a range of 0 to 0 as a busy indicator.
  bpgGeneral_->setRange(0, qMax(ProgresoMaximo, 0));
  bpgGeneral_->setValue(0);
  dibujadoEn_ = reloj_();
  QWidget::showEvent(evento);
}

void frmBarraDeProgreso_718::closeEvent(QCloseEvent* evento) {
  Descargar();
  evento->accept();
}

frmBarraDeProgreso_718& BarraDeProgreso() {
  // Built on the first call, so the QApplication must exist by then; later calls share the same
  // window.
  static auto* instancia = new frmBarraDeProgreso_718(nullptr);
  return *instancia;
}

bool AvanzarProgreso(int32_t pasos) {
  int32_t suma = 0;
  // The sum is checked before it is stored, so a count of 2147483647 plus 1 never reaches
  // ProgresoActual as a wrapped value.
  if (__builtin_add_overflow(ProgresoActual, pasos, &suma))
    Kendrum::LanzarFallo(Kendrum::FalloDesbordamiento);
  ProgresoActual = suma;
  bool cancelado = false;
  BarraDeProgreso().ActivarProgreso(cancelado);
  return cancelado;
}
