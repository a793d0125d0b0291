#include "program/records/frmDeclarados_718.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "program/shell/controles/TeclasVentana.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/CursorEspera.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/ListasImagenes.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/RegistroControles.h"
#include "program/shell/ventanas/RegistroVentanas.h"

VERTALO_REGISTRAR_VENTANA(frmDeclarados_718, "frmDeclarados_718")

namespace {

using Disposicion::Tipo;

constexpr int kAncho = 11400;  // twips
constexpr int kIzquierdaMarco = 585;
constexpr int kArribaMarco = 1860;
constexpr int kAnchoMarco = 10230;
constexpr int kMargenInferior = 120;
constexpr int kArribaEtiquetas = 600;
constexpr int kAltoEtiqueta = 510;
constexpr int kArribaCajas = 1140;
constexpr int kAltoCaja = 315;

// The labels stand over their boxes, two lines high so that the longer
// Basque captions wrap instead of being cut.
constexpr Disposicion::Control kControles[] = {
    {"lblTitDeclarados", Tipo::Etiqueta, kIzquierdaMarco, 60, 10230, 300, 202},
    {"lblTitDeclarante", Tipo::Etiqueta, 885, 360, 4200, 255, 193},
    {"lblNifDeclarante", Tipo::Etiqueta, 585, kArribaEtiquetas, 1300, kAltoEtiqueta, 187},
    {"txtNifDeclarante", Tipo::Texto, 585, kArribaCajas, 1300, kAltoCaja},
    {"lblNombreDeclarante", Tipo::Etiqueta, 1945, kArribaEtiquetas, 3140, kAltoEtiqueta, 215},
    {"txtNombreDeclarante", Tipo::Texto, 1945, kArribaCajas, 3140, kAltoCaja},
    {"lblTitDatosDeclaracion", Tipo::Etiqueta, 5505, 360, 5310, 255, 214},
    {"lblEjercicio", Tipo::Etiqueta, 5205, kArribaEtiquetas, 800, kAltoEtiqueta, 192},
    {"txtEjercicio", Tipo::Texto, 5205, kArribaCajas, 800, kAltoCaja},
    {"lblPeriodo", Tipo::Etiqueta, 6065, kArribaEtiquetas, 1250, kAltoEtiqueta, 204},
    {"txtPeriodo", Tipo::Texto, 6065, kArribaCajas, 1250, kAltoCaja},
    {"lblTipo", Tipo::Etiqueta, 7375, kArribaEtiquetas, 1200, kAltoEtiqueta, 205},
    {"txtTipo", Tipo::Texto, 7375, kArribaCajas, 1200, kAltoCaja},
    {"lblCodInt", Tipo::Etiqueta, 8635, kArribaEtiquetas, 1100, kAltoEtiqueta, 345},
    {"txtCodInt", Tipo::Texto, 8635, kArribaCajas, 1100, kAltoCaja},
    {"lblDeclarados", Tipo::Etiqueta, 9795, kArribaEtiquetas, 1020, kAltoEtiqueta, 202},
    {"txtDeclarados", Tipo::Texto, 9795, kArribaCajas, 1020, kAltoCaja},
};

constexpr const char* kCajas[] = {
    "txtNifDeclarante", "txtNombreDeclarante", "txtEjercicio", "txtPeriodo",
    "txtTipo",          "txtCodInt",           "txtDeclarados"};

// The name of the run-time control, and the classes it is made of.
const QString kCtrDatos = QStringLiteral("ctrdatos");
const QString kClaseLista = QStringLiteral("Vertalo.ctrListaDeclarados");
const QString kClaseEditor = QStringLiteral("Vertalo.ctrDeclarado");

void Icono(QWidget* ventana, const char* nombre, int imagen, int izquierda) {
  auto* icono = new QLabel(ventana);
  icono->setObjectName(QString::fromLatin1(nombre));
  icono->setPixmap(ilsMDI16(imagen).pixmap(16, 16));
  icono->setGeometry(RectanguloTwips(izquierda, 345, 270, 270));
}

}  // namespace

frmDeclarados_718::frmDeclarados_718(QWidget* padre) : VentanaMDI(padre) {
  setObjectName(QStringLiteral("frmDeclarados_718"));
  CursorEspera espera;
  Disposicion::Crear(this, kControles);
  Icono(this, "imgDeclarante", 12, 585);
  Icono(this, "imgDeclaracion", 10, 5205);
  for (const char* nombre : kCajas) {
    PresentarSoloLectura(findChild<QLineEdit*>(QString::fromLatin1(nombre)));
  }
  for (QLabel* etiqueta : findChildren<QLabel*>()) {
    if (!etiqueta->objectName().startsWith(QLatin1String("lblTit")))
      etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    etiqueta->setWordWrap(true);
  }
  QFont negrita = font();
  negrita.setBold(true);
  findChild<QLabel*>(QStringLiteral("lblTitDeclarados"))->setFont(negrita);
  fraContenedor_ = new QFrame(this);
  fraContenedor_->setObjectName(QStringLiteral("fraContenedor"));
  fraContenedor_->setGeometry(RectanguloTwips(kIzquierdaMarco, kArribaMarco, kAnchoMarco, 600));
  new TeclasVentana(this);

  AplicarEstilo(this);
  AñadirCaptions();
  RellenarCabecera();
  Insertar(kLista);
}

void frmDeclarados_718::AñadirCaptions() {
  setWindowTitle(Texto(202));
  Disposicion::PonerRotulos(this, kControles);
}

void frmDeclarados_718::RellenarCabecera() {
  const cDeclarante& declarante = objDeclarante();
  const cListaDeclaraciones& declaracion = objListaDeclaraciones();
  const auto poner = [this](const char* caja, const QString& texto) {
    findChild<QLineEdit*>(QString::fromLatin1(caja))->setText(texto);
  };
  poner("txtNifDeclarante", declarante.NIF);
  poner("txtNombreDeclarante", declarante.nombre);
  poner("txtEjercicio", QString::number(declaracion.Ejercicio));
  poner("txtPeriodo",
        NombrePeriodo(declaracion.Periodo, declaracion.Periodicidad.toShort()).Texto());
  if (declaracion.Sustitutiva == u"S")
    poner("txtTipo", NombreTipoDecl(QStringLiteral("S")));
  else if (declaracion.Complementaria == u"C")
    poner("txtTipo", NombreTipoDecl(QStringLiteral("C")));
  poner("txtCodInt", QString::number(declaracion.SECDECI));
}

void frmDeclarados_718::InsertarControlDeclarado() { InsertarControl(kEditor); }

void frmDeclarados_718::InsertarControl(int tipo) {
  const bool programado = pendiente_ != 0;
  pendiente_ = tipo;
  if (programado) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        const int32_t tipo = pendiente_;
        pendiente_ = 0;
        AtenderEvento(objectName(), objectName() + QStringLiteral(".InsertarControl"),
                      [this, tipo] { Insertar(tipo); });
      },
      Qt::QueuedConnection);
}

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
    nuevo = RegistroControles::Crear(tipo == kLista ? kClaseLista : kClaseEditor, kCtrDatos,
                                     fraContenedor_);
  } catch (...) {
    for (QWidget* control : anteriores) control->setObjectName(kCtrDatos);
    throw;
  }
  fraContenedor_->hide();
  qDeleteAll(anteriores);
  general.ctlDeclarados = nuevo;
  nuevo->move(0, Pixeles(10));
  fraContenedor_->resize(fraContenedor_->width(), nuevo->height() + Pixeles(10));
  nuevo->show();
  // The window grows or shrinks with its control, and its frame with it.
  const QSize tamano(Pixeles(kAncho),
                     fraContenedor_->geometry().bottom() + 1 + Pixeles(kMargenInferior));
  setMinimumSize(tamano);
  resize(tamano);
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) marco->adjustSize();
  // Showing the container shows the control, which then fills itself.
  fraContenedor_->show();
  // The keyboard goes on in the control that replaced the one it was in.
  EnfocarPrimero();
}

void frmDeclarados_718::descarga(int modo) {
  if (modo != 4) return;
  CursorEspera espera;
  objListaDeclaraciones().Modo = cListaDeclaraciones::kConsulta;
  Cambiar(QStringLiteral("frmDeclaraciones_718"));
}

void frmDeclarados_718::CerrarConMarco() { descarga(4); }
