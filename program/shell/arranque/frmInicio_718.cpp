/*
 * Draws the splash window and keeps it up for a minimum time. Mostrar puts it on screen, fills its
 * texts and starts the deadline plazo_; Esperar runs the update check when the stored flag is 1
 * and then waits out whatever is left. Work done between the two calls counts towards the minimum.
 * VersionPrograma must be set before Mostrar, and the shared ActOnline flag before Esperar.
 */
#include "program/shell/arranque/frmInicio_718.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "program/resources/TablaCadenas.h"
#include "program/shell/actualizacion/ActualizacionOnline.h"
#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Forma.h"
#include "program/shell/controles/Twips.h"

namespace {

// The layout is measured in twips on this canvas: a width of kAncho - 480 starting at 240 leaves
// 240 free on either side (240 + 7020 = 7260 of 7500).
constexpr int kAncho = 7500;  // twips
constexpr int kAlto = 4650;
// The longest wait for the window system to put the splash on screen.
constexpr int kTiempoMapeoMs = 200;

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QRect& lugar) {
  auto* etiqueta = new QLabel(padre);
  etiqueta->setObjectName(QString::fromLatin1(nombre));
  etiqueta->setGeometry(lugar);
  etiqueta->setWordWrap(true);
  return etiqueta;
}

Forma* Marco(QWidget* padre, const char* nombre, const QRect& lugar, const QColor& borde) {
  auto* marco = new Forma(padre);
  marco->setObjectName(QString::fromLatin1(nombre));
  marco->setGeometry(lugar);
  marco->setBorderColor(borde);
  return marco;
}

// The splash picture: two closed record books and an open one with "718".
QPixmap Dibujo(const QSize& tamano) {
  // Coordinates are fractions of the given size, so the picture scales with its label.
  QPixmap dibujo(tamano);
  dibujo.fill(Qt::transparent);
  QPainter pintor(&dibujo);
  pintor.setRenderHint(QPainter::Antialiasing);
  const qreal w = tamano.width();
  const qreal h = tamano.height();
  const QColor verde(0, 0x40, 0);
  const QColor verdeClaro(0x4A, 0x8A, 0x4A);
  pintor.setPen(QPen(verde, 1.5));
  pintor.setBrush(verdeClaro);
  pintor.drawRoundedRect(QRectF(w * 0.10, h * 0.08, w * 0.22, h * 0.62), 3, 3);
  pintor.setBrush(QColor(0x80, 0x80, 0x00));
  pintor.drawRoundedRect(QRectF(w * 0.28, h * 0.04, w * 0.22, h * 0.66), 3, 3);
  pintor.setBrush(Qt::white);
  const QRectF hoja(w * 0.18, h * 0.45, w * 0.72, h * 0.48);
  // Painted after the closed books so that it overlaps them: it starts at 0.45 of the height,
  // while they reach down to 0.70.
  pintor.drawRect(hoja);
  pintor.drawLine(QPointF(hoja.center().x(), hoja.top()),
                  QPointF(hoja.center().x(), hoja.bottom()));
  QFont letra = pintor.font();
  letra.setBold(true);
  letra.setPixelSize(static_cast<int>(h * 0.20));
  pintor.setFont(letra);
  pintor.setPen(verde);
  pintor.drawText(hoja, Qt::AlignCenter, QStringLiteral("7 1 8"));
  return dibujo;
}

}  // namespace

frmInicio_718::frmInicio_718(QWidget* padre)
    : QWidget(padre, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmInicio_718"));
  setFixedSize(Pixeles(kAncho), Pixeles(kAlto));
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::white);
  setPalette(paleta);

  Marco(this, "Shape1", RectanguloTwips(0, 0, kAncho, kAlto), QColor(0x80, 0x80, 0x80));
  auto* imagen = new QLabel(this);
  imagen->setObjectName(QStringLiteral("Image1"));
  imagen->setGeometry(RectanguloTwips(240, 240, 1320, 1320));
  // The picture takes its size from the label, so the geometry has to be set first.
  imagen->setPixmap(Dibujo(imagen->size()));

  lblTitulo_ = Etiqueta(this, "lblTitulo", RectanguloTwips(1800, 300, 5460, 480));
  QFont titulo = lblTitulo_->font();
  titulo.setBold(true);
  titulo.setPointSizeF(titulo.pointSizeF() * 1.6);
  lblTitulo_->setFont(titulo);
  lblTitulo1_ = Etiqueta(this, "lblTitulo1", RectanguloTwips(1800, 840, 5460, 720));
  QFont subtitulo = lblTitulo1_->font();
  subtitulo.setBold(true);
  lblTitulo1_->setFont(subtitulo);

  // A shape only 15 twips high, with border and background in one colour, serves as the dividing
  // line.
  auto* linea =
      Marco(this, "Line1", RectanguloTwips(240, 1740, kAncho - 480, 15), QColor(0x80, 0x80, 0x00));
  linea->setBackColor(QColor(0x80, 0x80, 0x00));
  linea->setBackStyle(1);

  Marco(this, "Shape2", RectanguloTwips(240, 1920, kAncho - 480, 1680), QColor(0x80, 0x80, 0x80));
  lblDescripcion_ = Etiqueta(this, "lblDescripcion", RectanguloTwips(330, 1995, kAncho - 660, 780));
  lblDescripcion1_ =
      Etiqueta(this, "lblDescripcion1", RectanguloTwips(330, 2790, kAncho - 660, 750));

  Marco(this, "Shape3", RectanguloTwips(240, 3690, kAncho - 480, 360), QColor(0x80, 0x80, 0x80));
  lblVersion_ = Etiqueta(this, "lblVersion", RectanguloTwips(330, 3720, 2700, 300));
  // Shares a row with the version, which ends at 330 + 2700 = 3030 twips, so both can be visible
  // together.
  LblAct_ = Etiqueta(this, "LblAct", RectanguloTwips(3120, 3720, kAncho - 3450, 300));
  LblAct_->setText(QStringLiteral("Eguneratzen / Buscando actualización ..."));
  LblAct_->hide();
  lblcopy_ = Etiqueta(this, "lblcopy", RectanguloTwips(240, 4170, kAncho - 480, 300));
  lblcopy_->setText(
      QStringLiteral("718 ereduaren laguntza programa / Programa de ayuda del modelo 718"));
  for (QLabel* etiqueta : {lblDescripcion_, lblDescripcion1_, lblVersion_, LblAct_, lblcopy_})
    etiqueta->setIndent(Pixeles(60));

  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());
}

// Both halves in a row, for a caller with no work to do in between; it returns only once the
// minimum time is over.
void frmInicio_718::Form_Load() {
  Mostrar();
  Esperar();
}

void frmInicio_718::Mostrar() {
  show();
  AplicarEstilo(this);
  PonerTextos();
  // Started before the wait for the window system, so that wait is part of the minimum time.
  plazo_ = QDeadlineTimer(TiempoMinimoMs);
  // On screen before start-up goes on without the event loop: the window
  // system may first have to map the window.
  const QDeadlineTimer mapeo(kTiempoMapeoMs);
  // The window handle may not exist yet, hence the test before isExposed(). Events are handled in
  // turns of up to 10 ms, and the 200 ms limit lets start-up go on where exposure is not reported.
  while (!(windowHandle() && windowHandle()->isExposed()) && !mapeo.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  repaint();
}

void frmInicio_718::Esperar() {
  // Only exactly 1 runs the check; 0 and a negative value skip it. MostrarInicio applies the
  // stored preferences before calling this, since the flag is read here.
  if (objActOnline().ActOnline == 1) {
    // The longer minimum counts from before the check, not after it.
    plazo_ = QDeadlineTimer(TiempoConComprobacionMs);
    LblAct_->setText(QStringLiteral("Eguneratzen / Buscando actualización ..."));
    LblAct_->show();
    repaint();
    ComprobarActualizacion();
    LblAct_->hide();
  }
  // A check that outlasted its deadline adds no further wait, because an expired deadline returns
  // at once.
  EsperarHasta(plazo_);
}

// Basque entries sit 10000 above the Spanish ones, so 102 pairs with 10102. Both are asked for by
// number because the splash shows before the stored language has been applied.
void frmInicio_718::PonerTextos() {
  lblTitulo_->setText(TablaCadenas::Texto(102) + u'/' + TablaCadenas::Texto(10102));
  lblTitulo1_->setText(TablaCadenas::Texto(103) + u'/' + TablaCadenas::Texto(10103));
  lblDescripcion_->setText(TablaCadenas::Texto(10104));
  lblDescripcion1_->setText(TablaCadenas::Texto(104));
  lblVersion_->setText(QStringLiteral("Bertsioa/Versión ") + VersionPrograma);
}

// Reuses the label of the update notice. repaint() draws it immediately, so the text is visible
// even if the caller does not return to the event loop; the label stays shown afterwards.
void frmInicio_718::MostrarEstado(const QString& texto) {
  LblAct_->setText(texto);
  LblAct_->show();
  repaint();
}

void frmInicio_718::EsperarHasta(const QDeadlineTimer& plazo) {
  // Window events go on while waiting. A timer may fire slightly early, so the remaining time is
  // measured again until the deadline has really passed.
  while (!plazo.hasExpired()) {
    QEventLoop bucle;
    QTimer::singleShot(static_cast<int>(plazo.remainingTime()), &bucle, &QEventLoop::quit);
    bucle.exec();
  }
}
