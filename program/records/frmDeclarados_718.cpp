/*
 * Builds a fixed header of captions and read-only boxes from one layout table, and below it a
 * container whose single control is replaced while the window lives. The constructor puts the list
 * in place directly; later requests arrive as signals, are held in pendiente_ and reach Insertar
 * from the event loop. Insertar makes the new control, drops the old one, refits the window and
 * shows the container last, which sets off the list's fill. The list's count then comes back by
 * signal into the header, and leaving goes through descarga.
 */
#include "program/records/frmDeclarados_718.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "program/records/ctrDeclarado.h"
#include "program/records/ctrListaDeclarados.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/CabeceraDeclaracion.h"
#include "program/returns/Modelos.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/SoloLectura.h"
#include "program/shell/controles/TeclasVentana.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/CursorEspera.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/ListasImagenes.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/Hijo.h"
#include "program/shell/ventanas/RegistroVentanas.h"

VERTALO_REGISTRAR_VENTANA(frmDeclarados_718, "frmDeclarados_718")

namespace {

using Disposicion::Tipo;

// The container is centred: 585 on the left plus 10680 of frame ends at 11265, which leaves 585 of
// the 11850 on the right.
constexpr int kAncho = 11850;  // twips
constexpr int kIzquierdaMarco = 585;
constexpr int kArribaMarco = 1860;
constexpr int kAnchoMarco = 10680;
constexpr int kMargenInferior = 120;
constexpr int kArribaEtiquetas = 600;
constexpr int kAltoEtiqueta = 510;
constexpr int kArribaCajas = 1140;
constexpr int kAltoCaja = 315;

// The labels stand over their boxes, two lines high so that the longer
// Basque captions wrap instead of being cut; the period's and the type's
// boxes hold "4.HIRUHILEKOA" and "COMPLEMENTARIA" whole.
constexpr Disposicion::Control kControles[] = {
    {"lblTitDeclarados", Tipo::Etiqueta, kIzquierdaMarco, 60, kAnchoMarco, 300, 202},
    {"lblTitDeclarante", Tipo::Etiqueta, 885, 360, 4200, 255, 193},
    {"lblNifDeclarante", Tipo::Etiqueta, 585, kArribaEtiquetas, 1300, kAltoEtiqueta, 187},
    {"txtNifDeclarante", Tipo::Texto, 585, kArribaCajas, 1300, kAltoCaja},
    {"lblNombreDeclarante", Tipo::Etiqueta, 1945, kArribaEtiquetas, 2700, kAltoEtiqueta, 215},
    {"txtNombreDeclarante", Tipo::Texto, 1945, kArribaCajas, 2700, kAltoCaja},
    {"lblTitDatosDeclaracion", Tipo::Etiqueta, 5065, 360, 5310, 255, 214},
    {"lblEjercicio", Tipo::Etiqueta, 4765, kArribaEtiquetas, 800, kAltoEtiqueta, 192},
    {"txtEjercicio", Tipo::Texto, 4765, kArribaCajas, 800, kAltoCaja},
    {"lblPeriodo", Tipo::Etiqueta, 5625, kArribaEtiquetas, 1560, kAltoEtiqueta, 204},
    {"txtPeriodo", Tipo::Texto, 5625, kArribaCajas, 1560, kAltoCaja},
    {"lblTipo", Tipo::Etiqueta, 7245, kArribaEtiquetas, 1800, kAltoEtiqueta, 205},
    {"txtTipo", Tipo::Texto, 7245, kArribaCajas, 1800, kAltoCaja},
    {"lblCodInt", Tipo::Etiqueta, 9105, kArribaEtiquetas, 1100, kAltoEtiqueta, 345},
    {"txtCodInt", Tipo::Texto, 9105, kArribaCajas, 1100, kAltoCaja},
    {"lblDeclarados", Tipo::Etiqueta, 10265, kArribaEtiquetas, 1320, kAltoEtiqueta, 202},
    // The count takes nine digits.
    {"txtDeclarados", Tipo::Texto, 10265, kArribaCajas, 1320, kAltoCaja},
};

constexpr const char* kCajas[] = {
    "txtNifDeclarante", "txtNombreDeclarante", "txtEjercicio", "txtPeriodo",
    "txtTipo",          "txtCodInt",           "txtDeclarados"};

// The name of the run-time control.
const QString kCtrDatos = QStringLiteral("ctrdatos");

void Icono(QWidget* ventana, const char* nombre, int imagen, int izquierda) {
  auto* icono = new QLabel(ventana);
  icono->setObjectName(QString::fromLatin1(nombre));
  icono->setPixmap(ilsMDI16(imagen).pixmap(16, 16));
  icono->setGeometry(RectanguloTwips(izquierda, 345, 270, 270));
}

}  // namespace

// The layout must exist first, because the later steps find its controls by name. Insertar is
// called directly, so a fault in making the list reaches whoever opens the window. Only the list
// may be made here: CrearEditor is virtual, and a derived class's version is not yet in force
// during this constructor.
frmDeclarados_718::frmDeclarados_718(QWidget* padre) : VentanaMDI(padre) {
  setObjectName(QStringLiteral("frmDeclarados_718"));
  CursorEspera espera;
  Disposicion::Crear(this, kControles);
  Icono(this, "imgDeclarante", 12, 585);
  Icono(this, "imgDeclaracion", 10, 4765);
  for (const char* nombre : kCajas) MostrarSoloLectura(Hijo<QLineEdit>(this, nombre));
  // Runs before the container is filled, so the labels inside the list keep their own alignment
  // and wrapping.
  for (QLabel* etiqueta : findChildren<QLabel*>()) {
    if (!etiqueta->objectName().startsWith(QLatin1String("lblTit")))
      etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    etiqueta->setWordWrap(true);
  }
  QFont negrita = font();
  negrita.setBold(true);
  Hijo<QLabel>(this, "lblTitDeclarados")->setFont(negrita);
  fraContenedor_ = new QFrame(this);
  fraContenedor_->setObjectName(QStringLiteral("fraContenedor"));
  fraContenedor_->setGeometry(RectanguloTwips(kIzquierdaMarco, kArribaMarco, kAnchoMarco, 600));
  new TeclasVentana(this);

  AplicarEstilo(this);
  AñadirCaptions();
  RellenarCabeceraDeclaracion(this);
  Insertar(kLista);
}

void frmDeclarados_718::AñadirCaptions() {
  setWindowTitle(Texto(202));
  Disposicion::PonerRotulos(this, kControles);
}

void frmDeclarados_718::InsertarControlDeclarado() { InsertarControl(kEditor); }

// Requests made before the event loop runs again share one queued call, and the last one wins:
// kEditor followed by kLista gives a single swap, to the list.
void frmDeclarados_718::InsertarControl(int tipo) {
  const bool programado = pendiente_ != 0;
  pendiente_ = tipo;
  if (programado) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before the swap starts: a request made during it queues a new call, and a swap
        // that fails does not block the later ones.
        const int32_t ultimo = pendiente_;
        pendiente_ = 0;
        AtenderEvento(objectName(), objectName() + QStringLiteral(".InsertarControl"),
                      [this, ultimo] { Insertar(ultimo); });
      },
      Qt::QueuedConnection);
}

// Must not be called from a handler of the control in place, since that control is deleted here at
// once; InsertarControl is the way in from there. Any value other than kLista makes the editor.
void frmDeclarados_718::Insertar(int32_t tipo) {
  cGeneral& general = objGeneral();
  general.ctlDeclarados = nullptr;
  // The controls in place give up the name first, and go only once the new
  // one exists.
  QList<QWidget*> anteriores;
  for (QWidget* control : findChildren<QWidget*>())
    if (control->objectName().compare(kCtrDatos, Qt::CaseInsensitive) == 0) {
      anteriores.append(control);
      control->setObjectName(QString());
    }
  QWidget* nuevo = nullptr;
  try {
    nuevo = tipo == kLista ? CrearLista(fraContenedor_) : CrearEditor(fraContenedor_);
    nuevo->setObjectName(kCtrDatos);
  } catch (...) {
    for (QWidget* control : anteriores) control->setObjectName(kCtrDatos);
    throw;
  }
  // While the container is hidden, show() on the new control delivers no show event. The list
  // therefore fills only after the pointers and sizes below are set.
  fraContenedor_->hide();
  qDeleteAll(anteriores);
  general.ctlDeclarados = nuevo;
  // Null when the list was made, which is how ConfirmarSalida knows there is no record to ask
  // about.
  editor_ = qobject_cast<ctrDeclarado*>(nuevo);
  nuevo->move(0, Pixeles(10));
  fraContenedor_->resize(fraContenedor_->width(), nuevo->height() + Pixeles(10));
  nuevo->show();
  // The window grows or shrinks with its control, and its frame with it.
  const QSize tamano(Pixeles(kAncho),
                     fraContenedor_->geometry().bottom() + 1 + Pixeles(kMargenInferior));
  // The minimum goes first, since the previous one would stop the window from shrinking. With the
  // list, 3390 twips high, the container takes 3400 and the window 1860 + 3400 + 120 = 5380, give
  // or take pixel rounding.
  setMinimumSize(tamano);
  resize(tamano);
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) marco->adjustSize();
  // Showing the container shows the control, which then fills itself.
  fraContenedor_->show();
  // The keyboard goes on in the control that replaced the one it was in.
  EnfocarPrimero(true);
}

QWidget* frmDeclarados_718::CrearLista(QWidget* contenedor) {
  auto* lista = new ctrListaDeclarados(contenedor);
  connect(lista, &ctrListaDeclarados::InsertarControlDeclarado, this,
          &frmDeclarados_718::InsertarControlDeclarado);
  connect(lista, &ctrListaDeclarados::descarga, this, &frmDeclarados_718::descarga);
  // Connected before the list is shown, because it emits its count while filling on show.
  connect(lista, &ctrListaDeclarados::Contados, this, [this](int declarados) {
    Hijo<QLineEdit>(this, "txtDeclarados")->setText(QString::number(declarados));
  });
  return lista;
}

QWidget* frmDeclarados_718::CrearEditor(QWidget* contenedor) {
  auto* editor = new ctrDeclarado(contenedor);
  connect(editor, &ctrDeclarado::InsertarControl, this, &frmDeclarados_718::InsertarControl);
  connect(editor, &ctrDeclarado::VolverADeclaraciones, this,
          [this] { descarga(ModoDescarga::Cerrar); });
  return editor;
}

void frmDeclarados_718::descarga(ModoDescarga modo) {
  if (modo != ModoDescarga::Cerrar) return;
  CursorEspera espera;
  objListaDeclaraciones().Modo = cListaDeclaraciones::kConsulta;
  Cambiar(QStringLiteral("frmDeclaraciones_718"));
}

// The order matters: a window already unloading asks nothing, and the editor is consulted only if
// there is one.
bool frmDeclarados_718::ConfirmarSalida() {
  return Descargando() || !editor_ || editor_->ConfirmarSalida();
}

// A refusal leaves the window and its editor as they were.
void frmDeclarados_718::CerrarConMarco() {
  if (ConfirmarSalida()) descarga(ModoDescarga::Cerrar);
}
