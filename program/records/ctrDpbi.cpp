#include "program/records/ctrDpbi.h"

#include <QEvent>
#include <QLabel>

#include "program/records/FocoCajas.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/cdpbi.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Teclado.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/controles/Vinculo.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/Hijo.h"

namespace {

const QString kControl = QStringLiteral("ctrDpbi");

using Disposicion::Tipo;
// In focus order. Each label stands over its box, high enough for its
// caption to wrap: two lines, three for the regularisation on transfers.
constexpr int kEtiquetas1 = 330, kCajas1 = 780;
constexpr int kEtiquetas2 = 1110, kCajas2 = 1770;
constexpr int kAltoCaja = 285;
constexpr Disposicion::Control kControles[] = {
    {"lblTitulo", Tipo::Etiqueta, 120, 60, 9660, 255},
    {"lblProrrata", Tipo::Etiqueta, 615, kEtiquetas1, 2175, kCajas1 - kEtiquetas1, 371},
    {"txtPAD", Tipo::Texto, 615, kCajas1, 2175, kAltoCaja, 0, 3},
    {"lblRegAnu", Tipo::Etiqueta, 2925, kEtiquetas1, 2415, kCajas1 - kEtiquetas1, 372},
    {"cnuRAD", Tipo::Numero, 2925, kCajas1, 2415, kAltoCaja},
    {"lblIDEntr", Tipo::Etiqueta, 5460, kEtiquetas1, 4320, kCajas1 - kEtiquetas1, 367},
    {"txtIDE", Tipo::Texto, 5460, kCajas1, 4320, kAltoCaja, 0, 40},
    {"lblRegA", Tipo::Etiqueta, 600, kEtiquetas2, 2190, kCajas2 - kEtiquetas2, 368},
    {"cnuRADE", Tipo::Numero, 600, kCajas2, 2190, kAltoCaja},
    {"lblFechaUti", Tipo::Etiqueta, 2820, kEtiquetas2, 2580, kCajas2 - kEtiquetas2, 369},
    {"txtFIU", Tipo::Fecha, 2820, kCajas2, 2580, kAltoCaja},
    {"lblIdBien", Tipo::Etiqueta, 5430, kEtiquetas2, 4350, kCajas2 - kEtiquetas2, 370},
    {"txtIDBIEN", Tipo::Texto, 5430, kCajas2, 4350, kAltoCaja, 0, 17},
};
constexpr int kAncho = 10200;
constexpr int kAlto = 2880;

using Vinculo::Numero;
// The boxes the user types in, bound to objDpbi(). An amount box shows
// hundredths only, so a typed amount is compared with the one held to the
// hundredth: an amount held with a trace of binary rounding is not taken for
// a change, and a change of a few hundredths is one.
constexpr Vinculo::Campo<cdpbi> kCampos[] = {
    {"txtPAD", Vinculo::EnteroCorto<cdpbi>{&cdpbi::PAD}},
    {"cnuRAD",
     Numero<cdpbi>{
         [](const cdpbi& d) { return d.RAD(); }, [](cdpbi& d, double v) { d.setRAD(v); }, {}}},
    {"txtIDE", Vinculo::Texto<cdpbi>{&cdpbi::IDE}},
    {"cnuRADE",
     Numero<cdpbi>{
         [](const cdpbi& d) { return d.RADE(); }, [](cdpbi& d, double v) { d.setRADE(v); }, {}}},
    {"txtFIU", Vinculo::Fecha<cdpbi>{&cdpbi::FIU}},
    {"txtIDBIEN", Vinculo::Texto<cdpbi>{&cdpbi::IDBIEN}},
};

}  // namespace

ctrDpbi::ctrDpbi(QWidget* contenedor) : QWidget(contenedor) {
  setFixedSize(Pixeles(kAncho), Pixeles(kAlto));
  Disposicion::Crear(this, kControles);
  txtPAD_ = Hijo<CajaTexto>(this, "txtPAD");
  cnuRAD_ = Hijo<CajaNum>(this, "cnuRAD");
  txtIDE_ = Hijo<CajaTexto>(this, "txtIDE");
  cnuRADE_ = Hijo<CajaNum>(this, "cnuRADE");
  txtFIU_ = Hijo<CajaFecha>(this, "txtFIU");
  txtIDBIEN_ = Hijo<CajaTexto>(this, "txtIDBIEN");
  for (QLabel* etiqueta : findChildren<QLabel*>()) {
    etiqueta->setWordWrap(true);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  }
  for (QWidget* caja :
       std::initializer_list<QWidget*>{txtPAD_, cnuRAD_, txtIDE_, cnuRADE_, txtFIU_, txtIDBIEN_})
    caja->installEventFilter(this);
  AceptarSoloDigitos(txtPAD_);
  Vinculo::Preparar(kCampos, this);
  AtenderEvento(kControl, QStringLiteral("ctrDpbi.UserControl_Initialize"), [this] {
    AñadirCaptions();
    PrepararCajas();
    PresentarDatos();
  });
}

void ctrDpbi::AñadirCaptions() {
  Disposicion::PonerRotulos(this, kControles);
  // The same in both languages.
  Hijo<QLabel>(this, "lblTitulo")->setText(QStringLiteral("DATOS PROPIOS DE BIENES DE INVERSION."));
}

void ctrDpbi::PrepararCajas() {
  txtFIU_->PonerIdioma();
  // Flat numeric boxes among the program's look.
  AplicarEstilo(this);
}

void ctrDpbi::PresentarDatos() { Vinculo::Mostrar(kCampos, objDpbi(), this); }

void ctrDpbi::Recoger() { Vinculo::Recoger(kCampos, this, objDpbi(), objDeclarado().Modificado); }

bool ctrDpbi::eventFilter(QObject* objeto, QEvent* evento) {
  if (EntraEnLaCaja(evento) && objeto != txtFIU_) {
    SeleccionarAlEntrar(static_cast<QWidget*>(objeto));
  } else if (SaleDeLaCaja(evento)) {
    auto* caja = static_cast<QWidget*>(objeto);
    AtenderEvento(kControl,
                  QStringLiteral("ctrDpbi.") + caja->objectName() + QStringLiteral("_LostFocus"),
                  [caja] { Vinculo::Tomar(kCampos, caja, objDpbi(), objDeclarado().Modificado); });
  }
  return QWidget::eventFilter(objeto, evento);
}
