#include "program/output/ejecucion/ResultadosEjecucion.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <utility>

#include "program/output/ejecucion/EjecucionLineas.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"

namespace {

struct Contador {
  const char* rotulo;
  int id;
  const char* numero;
  const char* barra;
};
// In the order of Recuento's fields.
constexpr Contador kContadores[] = {
    {"labelTotal", 304, "labelNoTotal", "bpgTotal"},
    {"LabelTotales", 304, "labelOpeNoTotal", "bpgDeclaTotal"},
    {"labelImportados", 302, "labelOpeNoImp", "bpgDeclaImp"},
    {"LabelIgnorados", 301, "lblOpeNoIgn", "bpgDeclaIgn"},
    {"labelErroneos", 300, "labelOpeNoErr", "bpgDeclaErr"},
};

constexpr int kIzquierda = 240;  // twips
constexpr int kAltoFila = 285;
constexpr int kPasoFila = 360;
constexpr int kAnchoRotulo = 2100;
// A counter takes nine digits.
constexpr int kAnchoNumero = 1500;
constexpr int kAnchoBarra = 5100;

// The counters and the bars show the run this often; the window system gets
// its turn then, and the progress window reads a click on its Cancel at the
// turn after: the run stops well within a fifth of a second. Each turn
// repaints the windows, so more turns would slow the run down.
constexpr qint64 kIntervaloMs = 50;

}  // namespace

ResultadosEjecucion::ResultadosEjecucion(QWidget* ventana, int arriba) {
  for (size_t i = 0; i < filas_.size(); ++i) {
    const Contador& c = kContadores[i];
    const int y = arriba + static_cast<int>(i) * kPasoFila;
    Fila& f = filas_[i];
    f.rotulo = new QLabel(ventana);
    f.rotulo->setObjectName(QString::fromLatin1(c.rotulo));
    f.rotulo->setGeometry(RectanguloTwips(kIzquierda, y, kAnchoRotulo, kAltoFila));
    f.numero = new QLabel(QStringLiteral("0"), ventana);
    f.numero->setObjectName(QString::fromLatin1(c.numero));
    f.numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f.numero->setGeometry(
        RectanguloTwips(kIzquierda + kAnchoRotulo, y, kAnchoNumero - 120, kAltoFila));
    f.barra = new QProgressBar(ventana);
    f.barra->setObjectName(QString::fromLatin1(c.barra));
    f.barra->setTextVisible(false);
    f.barra->setRange(0, 1);
    f.barra->setValue(0);
    f.barra->setGeometry(
        RectanguloTwips(kIzquierda + kAnchoRotulo + kAnchoNumero, y, kAnchoBarra, kAltoFila));
  }
  PonerRotulos();
}

void ResultadosEjecucion::PonerRotulos() {
  for (size_t i = 0; i < filas_.size(); ++i) filas_[i].rotulo->setText(Texto(kContadores[i].id));
}

void ResultadosEjecucion::Empezar(int32_t lineas) {
  for (const Fila& f : filas_) {
    f.barra->setRange(0, lineas > 0 ? lineas + 1 : 1);
    f.barra->setValue(0);
    f.numero->setText(QStringLiteral("0"));
  }
}

void ResultadosEjecucion::Mostrar(const Recuento& r) {
  const int32_t valores[] = {r.lineas, r.registros, r.correctos, r.ignorados, r.erroneos};
  for (size_t i = 0; i < filas_.size(); ++i) {
    filas_[i].numero->setText(QString::number(valores[i]));
    // A bar repaints itself at once on every new value; held back, the
    // five bars are painted together with the rest in the window system's
    // next turn, which keeps the run's pace.
    QProgressBar* barra = filas_[i].barra;
    barra->setUpdatesEnabled(false);
    barra->setValue(std::min(valores[i], barra->maximum()));
    barra->setUpdatesEnabled(true);
  }
}

bool ResultadosEjecucion::HayFallos() const {
  return filas_[3].numero->text().toInt() > 0 || filas_[4].numero->text().toInt() > 0;
}

ProgresoEjecucion::ProgresoEjecucion(QWidget* ventana, QString titulo)
    : ventana_(ventana), titulo_(std::move(titulo)) {}

ProgresoEjecucion::~ProgresoEjecucion() {
  BarraDeProgreso().Descargar();
  ProgresoMaximo = 0;
}

void ProgresoEjecucion::Empezar(int32_t lineas) {
  // One step more than the lines, so that the window stays up until the
  // run has ended, whichever way it ends.
  ProgresoMaximo = lineas + 1;
  ProgresoActual = 0;
  mostradas_ = 0;
  frmBarraDeProgreso_718& barra = BarraDeProgreso();
  barra.setTitulo(titulo_);
  barra.cmdCancelar()->show();
  const QWidget* sobre = ventana_->window();
  barra.move(sobre->mapToGlobal(sobre->rect().center()) - barra.rect().center());
  barra.show();
  barra.raise();
  reloj_.start();
}

bool ProgresoEjecucion::Toca() const { return mostradas_ == 0 || reloj_.elapsed() >= kIntervaloMs; }

bool ProgresoEjecucion::Avanzar(int32_t numero) {
  const bool cancelado = AvanzarProgreso(numero - mostradas_);
  mostradas_ = numero;
  reloj_.restart();
  return cancelado;
}
