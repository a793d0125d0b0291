/*
 * Ties a run's callbacks to the counters, the progress window and the buttons. PrepararEjecucion
 * has to come first, since it creates the counters and stores the buttons that the other methods
 * use without a test. While Ejecutar is working, ejecucion_ points to its run, and that pointer
 * decides whether the close button and the close box cancel or leave. DejarSoloCerrar keeps the
 * run button's caption and place in terminada_, and FicheroElegido puts them back from there.
 */
#include "program/output/ejecucion/VentanaEjecucion.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "program/output/ejecucion/ResultadosEjecucion.h"
#include "program/output/ejecucion/SalidaEjecucion.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/seleccion/ctrSelFichero.h"
#include "program/shell/ventanas/TeclasTrabajo.h"

namespace {

// After a run the one button left stands between the places of the two.
constexpr int kIzquierdaCerrar = 4440;  // twips

// The line that names the error file, below the counters.
constexpr int kDebajoResultados = 1800;
constexpr int kIzquierdaArchivo = 240;
constexpr int kAnchoArchivo = 9120;
constexpr int kAltoArchivo = 285;

constexpr int kCerrar = 197;
constexpr int kCancelar = 107;

}  // namespace

// The caption doubles as the button's state: the click handlers ask what the button reads to know
// what a click means at that moment.
bool Rotula(const QPushButton* boton, int id) {
  return boton->text().toUpper() == Texto(id).toUpper();
}

VentanaEjecucion::VentanaEjecucion(QWidget* padre) : VentanaMDI(padre) {}

VentanaEjecucion::~VentanaEjecucion() = default;

void VentanaEjecucion::PrepararEjecucion(int arribaResultados, ctrSelFichero* eleccion,
                                         QPushButton* cmdCerrar, QPushButton* cmdEditarErrores) {
  resultados_ = std::make_unique<ResultadosEjecucion>(this, arribaResultados);
  MostrarArchivoErrores(arribaResultados + kDebajoResultados);
  // Heard before the window's own handling of the choice, which then finds
  // the window as it opened.
  connect(eleccion, &ctrSelFichero::RutaElegida, this, [this] { FicheroElegido(); });
  cmdCerrar_ = cmdCerrar;
  SalidaConEsc(cmdCerrar_);
  cmdEditarErrores_ = cmdEditarErrores;
  cmdEditarErrores_->setEnabled(false);
  // The window has its name once it is open: the handlers read it then.
  connect(cmdCerrar_, &QPushButton::clicked, this, [this] {
    const QString lugar = objectName() + QStringLiteral(".cmdCerrar_Click");
    AtenderEvento(
        objectName(), lugar, [this] { cmdCerrar_Click(); },
        [this, lugar](const Kendrum::Fallo& f) { FilaEliminada(lugar, f); });
  });
  connect(cmdEditarErrores_, &QPushButton::clicked, this, [this] {
    AtenderEvento(objectName(), objectName() + QStringLiteral(".cmdEditarErrores_Click"),
                  [] { AbrirArchivoErrores(); });
  });
}

void VentanaEjecucion::MostrarArchivoErrores(int arriba) {
  auto* etiqueta = new QLabel(this);
  etiqueta->setObjectName(QStringLiteral("lblArchivoErrores"));
  etiqueta->setGeometry(RectanguloTwips(kIzquierdaArchivo, arriba, kAnchoArchivo, kAltoArchivo));
  etiqueta->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A long path loses its middle, never its name; the whole path is the
  // label's tip.
  const QString ruta = QDir::toNativeSeparators(RutaArchivoErrores());
  const QString rotulo = Texto(838) + u' ';
  // The caption's width comes off first, so that only the path is shortened and both together fit
  // the label.
  const int ancho = etiqueta->width() - etiqueta->fontMetrics().horizontalAdvance(rotulo);
  etiqueta->setText(rotulo + etiqueta->fontMetrics().elidedText(ruta, Qt::ElideMiddle, ancho));
  etiqueta->setToolTip(ruta);
}

void VentanaEjecucion::showEvent(QShowEvent* evento) {
  VentanaMDI::showEvent(evento);
  // Null when no run button was registered, and again after the first showing, so a later showing
  // neither orders the buttons nor moves the focus.
  if (!cmdEjecutar_) return;
  ::BotonesAlFinal(this, {cmdEditarErrores_, cmdEjecutar_, cmdCerrar_});
  cmdEjecutar_ = nullptr;
  EnfocarPrimero(true);
}

void VentanaEjecucion::FicheroElegido() {
  // Empty until DejarSoloCerrar has filled it and again after the reset below, so a file chosen
  // before the first run, or a second choice in a row, changes nothing here.
  if (!terminada_) return;
  resultados_->Empezar(0);
  cmdEditarErrores_->setEnabled(false);
  QPushButton* boton = terminada_->boton;
  boton->setText(Texto(terminada_->idRotulo));
  boton->move(terminada_->izquierda, boton->y());
  boton->setEnabled(true);
  cmdCerrar_->setText(Texto(kCerrar));
  cmdCerrar_->show();
  terminada_.reset();
  ComoAlAbrir();
}

void VentanaEjecucion::cmdCerrar_Click() {
  if (ejecucion_) {
    // The click arrives while Ejecutar is still on the stack, inside the turn that Avanzar gives
    // the window system. It can only ask the run to stop; leaving here would take the window away
    // from under it.
    ejecucion_->Cancelar();
    return;
  }
  if (Rotula(cmdCerrar_, kCerrar)) Salir();
}

void VentanaEjecucion::CerrarConMarco() {
  if (ejecucion_)
    ejecucion_->Cancelar();
  else
    Salir();
}

FinEjecucion VentanaEjecucion::Ejecutar(EjecucionLineas& ejecucion, const QString& ruta,
                                        const QString& titulo) {
  cmdCerrar_->setText(Texto(kCancelar));
  ProgresoEjecucion progreso(this, titulo);
  // The callbacks refer to the local progreso, so they are valid only during this call: the same
  // run must not be started again elsewhere with them still in place.
  ejecucion.alEmpezar = [this, &progreso](int32_t lineas) {
    resultados_->Empezar(lineas);
    progreso.Empezar(lineas);
  };
  ejecucion.alPaso = [this, &progreso, &ejecucion](const PasoLinea& paso) {
    // Tested before Toca, because a line that falls between two refreshes would otherwise not
    // enable the button.
    if (paso.tipo == TipoLinea::Desconocida) cmdEditarErrores_->setEnabled(true);
    if (!progreso.Toca()) return;
    resultados_->Mostrar(paso.recuento);
    if (progreso.Avanzar(paso.numero)) ejecucion.Cancelar();
  };
  // Whichever way the run ends, Cancelar and the close box find none.
  ejecucion_ = &ejecucion;
  // The destructor also runs when the run throws. Being declared after progreso, it is destroyed
  // first, so ejecucion_ is null before the progress window closes.
  struct EnCurso {
    EjecucionLineas*& actual;
    ~EnCurso() { actual = nullptr; }
  } enCurso{ejecucion_};
  const FinEjecucion fin = ejecucion.Ejecutar(ruta);
  // The lines since the last refresh have not been shown yet, and a short run may have had no
  // refresh at all.
  resultados_->Mostrar(ejecucion.recuento());
  return fin;
}

void VentanaEjecucion::DejarSoloCerrar(QPushButton* cmdEjecutar, int idEjecutar) {
  if (Rotula(cmdEjecutar, idEjecutar)) {
    // Saved before the caption and the place change. The test above keeps a second call from
    // storing the moved button as the one to go back to.
    terminada_ = BotonEjecutar{cmdEjecutar, idEjecutar, cmdEjecutar->x()};
    cmdCerrar_->hide();
    cmdEjecutar->setText(Texto(kCerrar));
    cmdEjecutar->move(Pixeles(kIzquierdaCerrar), cmdEjecutar->y());
  }
  cmdEjecutar->setEnabled(true);
  // The hidden Cancelar held the focus during the run: Enter now closes.
  cmdEjecutar->setFocus(Qt::OtherFocusReason);
}
