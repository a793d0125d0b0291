#include "program/records/ctrDpbi.h"

#include <QEvent>
#include <QLabel>

#include "library/data/Conversiones.h"
#include "library/data/Valor.h"
#include "program/records/FocoCajas.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/cdpbi.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/FechaIntroducida.h"
#include "program/shell/controles/Fechas.h"
#include "program/shell/controles/Teclado.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/ventanas/Disposicion.h"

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
const QString kFormatoImporte = QStringLiteral("#,###,###,###,##0.00");

// A number as a box shows it: zero as an empty box.
QString TextoCB(Kendrum::Valor valor) { return Kendrum::CStr(CB(valor)); }

// An amount box after a commit: a zero as an empty box.
void VaciarCero(CajaNum* caja) { caja->setText(TextoCB(Kendrum::Valor(caja->text()))); }

// A new amount typed into a box, against the amount held. The box shows
// hundredths only, so the two are compared to the hundredth: an amount held
// with a trace of binary rounding is not taken for a change.
bool ImporteCambiado(double nuevo, double anterior) {
  return Kendrum::RedondearCentesimas(nuevo) != Kendrum::RedondearCentesimas(anterior);
}

}  // namespace

ctrDpbi::ctrDpbi(QWidget* contenedor) : QWidget(contenedor) {
  setFixedSize(Pixeles(kAncho), Pixeles(kAlto));
  Disposicion::Crear(this, kControles);
  txtPAD_ = findChild<CajaTexto*>(QStringLiteral("txtPAD"));
  cnuRAD_ = findChild<CajaNum*>(QStringLiteral("cnuRAD"));
  txtIDE_ = findChild<CajaTexto*>(QStringLiteral("txtIDE"));
  cnuRADE_ = findChild<CajaNum*>(QStringLiteral("cnuRADE"));
  txtFIU_ = findChild<CajaFecha*>(QStringLiteral("txtFIU"));
  txtIDBIEN_ = findChild<CajaTexto*>(QStringLiteral("txtIDBIEN"));
  for (QLabel* etiqueta : findChildren<QLabel*>()) {
    etiqueta->setWordWrap(true);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  }
  for (QWidget* caja :
       std::initializer_list<QWidget*>{txtPAD_, cnuRAD_, txtIDE_, cnuRADE_, txtFIU_, txtIDBIEN_})
    caja->installEventFilter(this);
  AceptarSoloDigitos(txtPAD_);
  for (CajaNum* importe : {cnuRAD_, cnuRADE_}) {
    importe->PonerDigitos(11, 2, true);
    importe->PonerFormato(kFormatoImporte);
  }
  AtenderEvento(kControl, QStringLiteral("ctrDpbi.UserControl_Initialize"), [this] {
    AñadirCaptions();
    PrepararCajas();
    PresentarDatos();
  });
}

void ctrDpbi::AñadirCaptions() {
  Disposicion::PonerRotulos(this, kControles);
  // The same in both languages.
  findChild<QLabel*>(QStringLiteral("lblTitulo"))
      ->setText(QStringLiteral("DATOS PROPIOS DE BIENES DE INVERSION."));
}

void ctrDpbi::PrepararCajas() {
  txtFIU_->PonerIdioma();
  // Flat numeric boxes among the program's look.
  AplicarEstilo(this);
}

void ctrDpbi::PresentarDatos() {
  const cdpbi& datos = objDpbi();
  cnuRAD_->setValue(datos.RAD());
  cnuRADE_->setValue(datos.RADE());
  txtPAD_->setText(TextoCB(Kendrum::Valor(datos.PAD)));
  txtIDE_->setText(datos.IDE);
  txtIDBIEN_->setText(datos.IDBIEN);
  txtFIU_->setText(FechaPantalla(datos.FIU));
}

bool ctrDpbi::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn && objeto != txtFIU_) {
    SeleccionarAlEntrar(static_cast<QWidget*>(objeto));
  } else if (SaleDeLaCaja(evento)) {
    const auto atender = [](const char* lugar, auto cuerpo) {
      AtenderEvento(kControl, QStringLiteral("ctrDpbi.") + QLatin1String(lugar), cuerpo);
    };
    if (objeto == txtPAD_)
      atender("txtPAD_LostFocus", [this] { txtPAD_LostFocus(); });
    else if (objeto == cnuRAD_)
      atender("cnuRAD_LostFocus", [this] { cnuRAD_LostFocus(); });
    else if (objeto == txtIDE_)
      atender("txtIDE_LostFocus", [this] { txtIDE_LostFocus(); });
    else if (objeto == cnuRADE_)
      atender("cnuRADE_LostFocus", [this] { cnuRADE_LostFocus(); });
    else if (objeto == txtFIU_)
      atender("txtFIU_LostFocus", [this] { txtFIU_LostFocus(); });
    else if (objeto == txtIDBIEN_)
      atender("txtIDBIEN_LostFocus", [this] { txtIDBIEN_LostFocus(); });
  }
  return QWidget::eventFilter(objeto, evento);
}

void ctrDpbi::txtPAD_LostFocus() {
  cdpbi& datos = objDpbi();
  const QString texto = txtPAD_->text();
  if (texto == TextoCB(Kendrum::Valor(datos.PAD))) return;
  objDeclarado().Modificado = true;
  datos.PAD = Kendrum::AEntero16(BC(Kendrum::Valor(texto)));
}

void ctrDpbi::txtIDE_LostFocus() {
  cdpbi& datos = objDpbi();
  if (txtIDE_->text() == datos.IDE) return;
  objDeclarado().Modificado = true;
  datos.IDE = txtIDE_->text();
}

void ctrDpbi::txtIDBIEN_LostFocus() {
  cdpbi& datos = objDpbi();
  if (txtIDBIEN_->text() == datos.IDBIEN) return;
  objDeclarado().Modificado = true;
  datos.IDBIEN = txtIDBIEN_->text();
}

void ctrDpbi::cnuRAD_LostFocus() {
  cdpbi& datos = objDpbi();
  const double nuevo = BC(Kendrum::Valor(cnuRAD_->text()));
  if (ImporteCambiado(nuevo, datos.RAD())) {
    objDeclarado().Modificado = true;
    datos.setRAD(nuevo);
  }
  VaciarCero(cnuRAD_);
}

void ctrDpbi::cnuRADE_LostFocus() {
  cdpbi& datos = objDpbi();
  const double nuevo = BC(Kendrum::Valor(cnuRADE_->text()));
  if (ImporteCambiado(nuevo, datos.RADE())) {
    objDeclarado().Modificado = true;
    datos.setRADE(nuevo);
  }
  VaciarCero(cnuRADE_);
}

void ctrDpbi::txtFIU_LostFocus() {
  if (TomarFecha(txtFIU_, objDpbi().FIU)) objDeclarado().Modificado = true;
}
