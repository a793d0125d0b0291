#include "program/records/ctrDpfr.h"

#include <QLineEdit>
#include <QShowEvent>

#include "library/data/Conversiones.h"
#include "program/records/ClavesOperacion.h"
#include "program/records/DescripcionCodigo.h"
#include "program/records/FocoCajas.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/cDpfr.h"
#include "program/returns/Modelos.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Fechas.h"
#include "program/shell/controles/Propiedades.h"
#include "program/shell/controles/SoloLectura.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/controles/Vinculo.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/Hijo.h"

namespace {

using Disposicion::Tipo;

constexpr int kAncho = 10200;
constexpr int kAlto = 3360;
constexpr int kArribaPago = 1485;
constexpr int kAltoPago = 1080;

// In tab order; each label stands before the box it heads.
constexpr Disposicion::Control kDatos[] = {
    {"lblTitulo", Tipo::Etiqueta, 120, 90, 9915, 255, 391},
    // The count of invoices takes its 18 digits grouped.
    {"lblNOFAC", Tipo::Etiqueta, 375, 420, 2550, 225, 383},
    {"cnuNOFAC", Tipo::Numero, 375, 645, 2550, 285},
    {"lblNOREG", Tipo::Etiqueta, 3030, 420, 1560, 225, 384},
    {"cnuNOREG", Tipo::Numero, 3030, 645, 1560, 285},
    {"lblIIA", Tipo::Etiqueta, 4695, 420, 5115, 225, 385},
    {"txtIIA", Tipo::Texto, 4695, 645, 5115, 285, 0, 80},
    {"lblCD", Tipo::Etiqueta, 375, 960, 2655, 225, 390},
    {"cnuCD", Tipo::Numero, 375, 1200, 2655, 285},
};
// Inside the payment frame, in two rows so that every column is as wide as
// its Basque caption.
constexpr Disposicion::Control kPago[] = {
    {"lblPagoFec", Tipo::Etiqueta, 375, 0, 1500, 195, 475},
    {"txtFMP", Tipo::Fecha, 375, 195, 1500, 300},
    {"lblPagoImp", Tipo::Etiqueta, 1935, 0, 2460, 195, 476},
    {"cnuIP", Tipo::Numero, 1935, 195, 2400, 300},
    {"lblPagoMP", Tipo::Etiqueta, 4455, 0, 5400, 195, 477},
    {"txtMPId", Tipo::Texto, 4455, 195, 375, 300},
    {"picMP", Tipo::Selector, 4830, 195, 255, 300},
    {"txtMP", Tipo::Texto, 5085, 195, 4770, 300},
    {"lblPagoCC", Tipo::Etiqueta, 375, 555, 4065, 195, 478},
    {"txtMP_CC", Tipo::Texto, 375, 750, 4065, 300, 0, 32},
};
// The mark row, below the payment frame and outside it: it serves every
// exercise and every key.
constexpr Disposicion::Control kMarca[] = {
    {"lblMarcaCaja", Tipo::Etiqueta, 315, 2550, 3000, 210, 474},
    {"txtMARId", Tipo::Texto, 330, 2760, 375, 300},
    {"picMAR", Tipo::Selector, 690, 2760, 255, 300},
    {"txtMAR", Tipo::Texto, 945, 2760, 2400, 300},
};

constexpr int32_t kEjercicioPagos = 2014;

constexpr const char* kFormatoImporte = "#,###,###,###,##0.00";

using Vinculo::Numero;
// The boxes the user types in, bound to objDpfr(). The count of invoices
// takes the 18 digits of the record; two amounts are equal when their
// hundredths are.
constexpr Vinculo::Campo<cDpfr> kCampos[] = {
    {"cnuNOFAC", Vinculo::EnteroLargo<cDpfr>{&cDpfr::NOFAC, {18, 0, false, "##,###,##0"}}},
    {"cnuNOREG", Numero<cDpfr>{[](const cDpfr& r) { return double(r.NOREG); },
                               [](cDpfr& r, double v) { r.NOREG = Kendrum::AEntero16(v); },
                               {2, 0, false, "#0"},
                               Vinculo::Lectura::BC,
                               Vinculo::Igualdad::Exacta}},
    {"txtIIA", Vinculo::Texto<cDpfr>{&cDpfr::IIA}},
    {"cnuCD", Numero<cDpfr>{[](const cDpfr& r) { return r.CD(); },
                            [](cDpfr& r, double v) { r.setCD(v); },
                            {11, 2, true, kFormatoImporte}}},
    {"txtFMP", Vinculo::Fecha<cDpfr>{&cDpfr::FMP}},
    {"cnuIP", Numero<cDpfr>{[](const cDpfr& r) { return r.IP(); },
                            [](cDpfr& r, double v) { r.setIP(v); },
                            {10, 2, true, kFormatoImporte}}},
    {"txtMP_CC", Vinculo::Texto<cDpfr>{&cDpfr::MP_CC}},
};

// A code or description box: shown only, filled by the display and the
// pickers.
void SoloMostrar(QLineEdit* caja, bool codigo) {
  MostrarSoloLectura(caja);
  if (codigo) PonerColorFondo(caja, ColorClasico(0xE0E0E0));
}

}  // namespace

ctrDpfr::ctrDpfr(QWidget* contenedor) : QWidget(contenedor) {
  setFixedSize(Pixeles(kAncho), Pixeles(kAlto));
  auto* fraDpfr = new QWidget(this);
  fraDpfr->setObjectName(QStringLiteral("fraDpfr"));
  fraDpfr->setGeometry(RectanguloTwips(0, 0, kAncho, kAlto));
  Disposicion::Crear(fraDpfr, kDatos);
  fraMP_2014_ = new QWidget(fraDpfr);
  fraMP_2014_->setObjectName(QStringLiteral("fraMP_2014"));
  fraMP_2014_->setGeometry(RectanguloTwips(0, kArribaPago, kAncho, kAltoPago));
  Disposicion::Crear(fraMP_2014_, kPago);
  Disposicion::Crear(fraDpfr, kMarca);

  const auto hijo = [this]<class T>(T*& miembro, const char* nombre) {
    miembro = Hijo<T>(this, nombre);
  };
  hijo(cnuNOFAC_, "cnuNOFAC");
  hijo(cnuNOREG_, "cnuNOREG");
  hijo(cnuCD_, "cnuCD");
  hijo(cnuIP_, "cnuIP");
  hijo(txtIIA_, "txtIIA");
  hijo(txtFMP_, "txtFMP");
  hijo(txtMPId_, "txtMPId");
  hijo(txtMP_, "txtMP");
  hijo(txtMP_CC_, "txtMP_CC");
  hijo(txtMARId_, "txtMARId");
  hijo(txtMAR_, "txtMAR");
  hijo(picMP_, "picMP");
  hijo(picMAR_, "picMAR");

  Vinculo::Preparar(kCampos, this);
  SoloMostrar(txtMPId_, true);
  SoloMostrar(txtMARId_, true);
  SoloMostrar(txtMP_, false);
  SoloMostrar(txtMAR_, false);
  for (QWidget* caja : std::initializer_list<QWidget*>{cnuNOFAC_, cnuNOREG_, txtIIA_, cnuCD_,
                                                       txtFMP_, cnuIP_, txtMP_CC_})
    caja->installEventFilter(this);
  connect(picMP_, &BotonLista::clicked, this,
          [this] { Atender("picMP_Click", [this] { picMP_Click(); }); });
  connect(picMAR_, &BotonLista::clicked, this,
          [this] { Atender("picMAR_Click", [this] { picMAR_Click(); }); });

  Atender("UserControl_Initialize", [this] {
    // The tables have captioned the labels in the current language.
    AplicarEstilo(this);
    MostrarDatos();
  });
}

void ctrDpfr::MostrarDatos() {
  const cDpfr& r = objDpfr();
  Vinculo::Mostrar(kCampos, r, this);
  txtMPId_->setText(r.MP);
  txtMARId_->setText(r.MAR);
  // The lists' texts carry no code in front: they are shown whole.
  txtMP_->setText(DescripcionCodigo(QStringLiteral("MC"), r.MP));
  txtMAR_->setText(DescripcionCodigo(QStringLiteral("MAR"), r.MAR));
}

void ctrDpfr::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // A window restored from the task bar is no new showing of the tab, and
  // must not put the model back over what is being typed.
  if (evento->spontaneous()) return;
  Atender("UserControl_Show", [this] { AplicarClaveOperacion(); });
}

void ctrDpfr::AplicarClaveOperacion() {
  const QString clave = objDeclarado().CDO;
  // A record whose key is not typed yet may still take payment data.
  const bool conPagos = clave.isEmpty() || ClaveConCobroPago(clave);
  if (!conPagos) {
    // Payment data belong only to the keys that take them: what the record
    // held goes, so that it is neither saved unseen nor refused at saving.
    // The cash-criterion mark stays.
    objDpfr().InicializarPago();
    txtFMP_->setText(FechaVacia());
    for (QLineEdit* caja : {static_cast<QLineEdit*>(cnuIP_), txtMP_CC_, txtMP_, txtMPId_})
      caja->clear();
  }
  picMP_->setEnabled(conPagos);
  const bool marcoVisible =
      ClaveConCobroPago(clave) && objListaDeclaraciones().Ejercicio >= kEjercicioPagos;
  if (marcoVisible) MostrarDatos();
  fraMP_2014_->setVisible(marcoVisible);
}

bool ctrDpfr::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = static_cast<QWidget*>(objeto);
  if (EntraEnLaCaja(evento)) {
    SeleccionarAlEntrar(caja);
  } else if (SaleDeLaCaja(evento)) {
    const QByteArray lugar = caja->objectName().toLatin1() + "_LostFocus";
    Atender(lugar.constData(),
            [caja] { Vinculo::Tomar(kCampos, caja, objDpfr(), objDeclarado().Modificado); });
  }
  return QWidget::eventFilter(objeto, evento);
}

void ctrDpfr::Recoger() { Vinculo::Recoger(kCampos, this, objDpfr(), objDeclarado().Modificado); }
