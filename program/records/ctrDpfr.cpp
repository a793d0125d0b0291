#include "program/records/ctrDpfr.h"

#include <QLineEdit>
#include <QShowEvent>

#include <cmath>

#include "library/data/Conversiones.h"
#include "library/data/Valor.h"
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
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/FechaIntroducida.h"
#include "program/shell/controles/Fechas.h"
#include "program/shell/controles/NumeroRegional.h"
#include "program/shell/controles/Propiedades.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/ventanas/Disposicion.h"

namespace {

using Disposicion::Tipo;

constexpr int kAncho = 10200;
constexpr int kAlto = 3360;
constexpr int kArribaPago = 1485;
constexpr int kAltoPago = 1080;

// In tab order; each label stands before the box it heads.
constexpr Disposicion::Control kDatos[] = {
    {"lblTitulo", Tipo::Etiqueta, 120, 90, 9915, 255, 391},
    {"lblNOFAC", Tipo::Etiqueta, 375, 420, 2190, 225, 383},
    {"cnuNOFAC", Tipo::Numero, 375, 645, 2190, 285},
    {"lblNOREG", Tipo::Etiqueta, 2670, 420, 1920, 225, 384},
    {"cnuNOREG", Tipo::Numero, 2670, 645, 1920, 285},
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
    {"cnuIP", Tipo::Numero, 1935, 195, 1785, 300},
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

const QString kFormatoImporte = QStringLiteral("#,###,###,###,##0.00");
const QString kFormatoFacturas = QStringLiteral("##,###,##0");

// Two amounts of the boxes, which take two decimals, are equal when their
// hundredths are.
bool MismoImporte(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

void PonerNumero(CajaNum* caja, int enteros, int decimales, bool negativos,
                 const QString& formato) {
  caja->PonerDigitos(enteros, decimales, negativos);
  caja->PonerFormato(formato);
}

// A code or description box: shown only, filled by the display and the
// pickers.
void SoloMostrar(QLineEdit* caja, bool codigo) {
  caja->setEnabled(false);
  caja->setFocusPolicy(Qt::NoFocus);
  if (codigo) PonerPropiedad(caja, "BackColor", ColorClasico(0xE0E0E0));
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
    miembro = findChild<T*>(QLatin1String(nombre));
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

  // The count of invoices takes the 18 digits of the record.
  PonerNumero(cnuNOFAC_, 18, 0, false, kFormatoFacturas);
  PonerNumero(cnuNOREG_, 2, 0, false, QStringLiteral("#0"));
  PonerNumero(cnuCD_, 11, 2, true, kFormatoImporte);
  PonerNumero(cnuIP_, 10, 2, true, kFormatoImporte);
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
  txtFMP_->setText(FechaPantalla(r.FMP));
  txtMP_CC_->setText(r.MP_CC);
  cnuNOFAC_->setText(r.NOFAC == 0 ? QString() : FormatoEntero(r.NOFAC, kFormatoFacturas));
  cnuNOREG_->setValue(r.NOREG);
  txtIIA_->setText(r.IIA);
  cnuCD_->setValue(r.CD());
  cnuIP_->setValue(r.IP());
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
  if (evento->type() == QEvent::FocusIn) {
    SeleccionarAlEntrar(caja);
  } else if (SaleDeLaCaja(evento)) {
    const QByteArray lugar = caja->objectName().toLatin1() + "_LostFocus";
    Atender(lugar.constData(), [this, caja] { Confirmar(caja); });
  }
  return QWidget::eventFilter(objeto, evento);
}

void ctrDpfr::Confirmar(QWidget* caja) {
  if (caja == txtIIA_)
    ConfirmarTexto(txtIIA_, objDpfr().IIA);
  else if (caja == txtMP_CC_)
    ConfirmarTexto(txtMP_CC_, objDpfr().MP_CC);
  else if (caja == txtFMP_)
    ConfirmarFecha();
  else
    ConfirmarNumero(static_cast<CajaNum*>(caja));
}

void ctrDpfr::ConfirmarTexto(QLineEdit* caja, QString& propiedad) {
  if (caja->text() == propiedad) return;
  objDeclarado().Modificado = true;
  propiedad = caja->text();
}

void ctrDpfr::ConfirmarNumero(CajaNum* caja) {
  cDpfr& r = objDpfr();
  bool cambia = false;
  if (caja == cnuNOFAC_) {
    // Read whole: a double would lose the last of its 18 digits.
    const int64_t n = LeerEnteroRegional(caja->text()).value_or(0);
    cambia = n != r.NOFAC;
    if (cambia) r.NOFAC = n;
  } else {
    const double n = BC(Kendrum::Valor(caja->text()));
    if (caja == cnuNOREG_) {
      cambia = n != r.NOREG;
      if (cambia) r.NOREG = Kendrum::AEntero16(n);
    } else if (caja == cnuCD_) {
      cambia = !MismoImporte(n, r.CD());
      if (cambia) r.setCD(n);
    } else {
      cambia = !MismoImporte(n, r.IP());
      if (cambia) r.setIP(n);
    }
  }
  if (cambia) objDeclarado().Modificado = true;
  // A zero shows as an empty box; so does a lone minus sign, which reads as
  // no number at all.
  if (BC(Kendrum::Valor(caja->text())) == 0) caja->clear();
}

void ctrDpfr::ConfirmarFecha() {
  if (TomarFecha(txtFMP_, objDpfr().FMP)) objDeclarado().Modificado = true;
}
