/*
 * Builds the panel from a table of controls and keeps it in step with the shared record that
 * objDpfe() returns. The constructor creates the children, binds them, applies the rules of the
 * year and then shows the record; each later showing, and each arrival of the focus from outside,
 * checks the operation key of objDeclarado() again. Typed boxes travel through the binding table
 * CamposDpfe::kCampos, while the three codes SDI, MC and MAR are shown by hand and change through
 * the pickers. The handlers run inside Atender, so that a fault in one is reported under its own
 * name.
 */
#include "program/records/ctrDpfe.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include "library/data/Conversiones.h"
#include "program/records/ClavesOperacion.h"
#include "program/records/DescripcionCodigo.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/cDpfe.h"
#include "program/records/ctrDpfe_Campos.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Fechas.h"
#include "program/shell/controles/Propiedades.h"
#include "program/shell/controles/SoloLectura.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/controles/Vinculo.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/ventanas/Disposicion.h"

namespace {

// Serves both as the source and as the prefix of the place that Atender reports.
const QString kControl = QStringLiteral("ctrDpfe");

using Disposicion::Tipo;
// In tab order; each label stands before the box it heads. Labels take two
// lines, for the longer Basque captions. Each amount box is as wide as its
// largest amount with its sign.
constexpr Disposicion::Control kControles[] = {
    {"fraDpfe", Tipo::Marco, 60, 0, 10110, 4440},
    {"lblTitulo", Tipo::Etiqueta, 120, 120, 9870, 300, 389, 0, "fraDpfe"},
    {"lblNOFAC", Tipo::Etiqueta, 120, 480, 1500, 480, 383, 0, "fraDpfe"},
    {"cnuNOFAC", Tipo::Numero, 120, 960, 1500, 315, 0, 0, "fraDpfe"},
    {"lblNOREG", Tipo::Etiqueta, 1740, 480, 1500, 480, 384, 0, "fraDpfe"},
    {"cnuNOREG", Tipo::Numero, 1740, 960, 1500, 315, 0, 0, "fraDpfe"},
    {"lblIIA", Tipo::Etiqueta, 3360, 480, 6630, 480, 385, 0, "fraDpfe"},
    {"txtIIA", Tipo::Texto, 3360, 960, 6630, 315, 0, 80, "fraDpfe"},
    {"lblIFR", Tipo::Etiqueta, 120, 1395, 2400, 480, 386, 0, "fraDpfe"},
    {"txtIFR", Tipo::Texto, 120, 1875, 2400, 315, 0, 40, "fraDpfe"},
    {"lblTRE", Tipo::Etiqueta, 2640, 1395, 2100, 480, 387, 0, "fraDpfe"},
    {"lblTipo", Tipo::Etiqueta, 2640, 1875, 600, 315, 0, 0, "fraDpfe"},
    {"cnuTRE", Tipo::Numero, 3240, 1875, 1500, 315, 0, 0, "fraDpfe"},
    {"lblCRE", Tipo::Etiqueta, 4860, 1395, 2100, 480, 388, 0, "fraDpfe"},
    {"cnuCRE", Tipo::Numero, 4860, 1875, 2100, 315, 0, 0, "fraDpfe"},
    {"lblImpPerPorTransInm", Tipo::Etiqueta, 7080, 1395, 2910, 480, 467, 0, "fraDpfe"},
    {"cnuImpPerPorTransInm", Tipo::Numero, 7080, 1875, 2910, 315, 0, 0, "fraDpfe"},
    {"lblSitInm", Tipo::Etiqueta, 120, 2310, 3400, 480, 466, 0, "fraDpfe"},
    {"txtSi", Tipo::Texto, 120, 2790, 420, 315, 0, 1, "fraDpfe"},
    {"picSi", Tipo::Selector, 570, 2790, 330, 315, 0, 0, "fraDpfe"},
    {"txtSitInm", Tipo::Texto, 930, 2790, 2590, 315, 0, 0, "fraDpfe"},
    {"lblRefCat", Tipo::Etiqueta, 3640, 2310, 2700, 480, 465, 0, "fraDpfe"},
    {"txtRefCat", Tipo::Texto, 3640, 2790, 2700, 315, 0, 25, "fraDpfe"},
    {"lblImpPerMet", Tipo::Etiqueta, 6460, 2310, 2210, 480, 464, 0, "fraDpfe"},
    {"cnuImpPerMet", Tipo::Numero, 6460, 2790, 2210, 315, 0, 0, "fraDpfe"},
    {"lblEjerMet", Tipo::Etiqueta, 8790, 2310, 1200, 480, 463, 0, "fraDpfe"},
    {"cnuEjerMet", Tipo::Numero, 8790, 2790, 1200, 315, 0, 0, "fraDpfe"},
    {"fraMC_2014", Tipo::Marco, 60, 3225, 9990, 1110, 0, 0, "fraDpfe"},
    {"lblCobroFec", Tipo::Etiqueta, 60, 150, 1500, 480, 470, 0, "fraMC_2014"},
    {"txtFMC", Tipo::Fecha, 60, 630, 1500, 315, 0, 0, "fraMC_2014"},
    {"lblCobroImp", Tipo::Etiqueta, 1680, 150, 1900, 480, 471, 0, "fraMC_2014"},
    {"cnuIC", Tipo::Numero, 1680, 630, 1900, 315, 0, 0, "fraMC_2014"},
    {"lblCobroMedio", Tipo::Etiqueta, 3700, 150, 3000, 480, 472, 0, "fraMC_2014"},
    {"txtMCId", Tipo::Texto, 3700, 630, 420, 315, 0, 1, "fraMC_2014"},
    {"picMC", Tipo::Selector, 4150, 630, 330, 315, 0, 0, "fraMC_2014"},
    {"txtMC", Tipo::Texto, 4510, 630, 2190, 315, 0, 0, "fraMC_2014"},
    {"lblCobroCC", Tipo::Etiqueta, 6820, 150, 3050, 480, 473, 0, "fraMC_2014"},
    {"txtMC_CC", Tipo::Texto, 6820, 630, 3050, 315, 0, 32, "fraMC_2014"},
    {"lblMarcaCaja", Tipo::Etiqueta, 120, 4500, 3600, 255, 474},
    {"txtMARId", Tipo::Texto, 120, 4770, 420, 315, 0, 1},
    {"picMAR", Tipo::Selector, 570, 4770, 330, 315},
    {"txtMAR", Tipo::Texto, 930, 4770, 2790, 315},
};
// The outer frame ends at 60 + 10110 = 10170, inside this width. The mark row ends at 4770 + 315 =
// 5085, inside the height below. A control moved or added must stay within both, since the panel
// has a fixed size.
constexpr int kAncho = 10200;  // the width under the record editor's tabs
constexpr int kAlto = 5145;

// What a return before 2012 lacks: the property and cash fields.
constexpr const char* kDesde2012[] = {
    "lblSitInm",
    "txtSi",
    "picSi",
    "txtSitInm",
    "lblRefCat",
    "txtRefCat",
    "lblImpPerMet",
    "cnuImpPerMet",
    "lblEjerMet",
    "cnuEjerMet",
    "lblImpPerPorTransInm",
    "cnuImpPerPorTransInm",
};

// The code boxes and the description boxes beside them: display only.
constexpr const char* kCodigos[] = {"txtSi", "txtMCId", "txtMARId"};
constexpr const char* kDescripciones[] = {"txtSitInm", "txtMC", "txtMAR"};

constexpr uint32_t kGrisClaro = 0xE0E0E0;
constexpr uint32_t kBlanco = 0xFFFFFF;
// First years that have the fields: a return of 2011 hides the property fields and one of 2012
// shows them; the collection frame is hidden for 2013 and can show for 2014.
constexpr int kPrimerAnioInmuebles = 2012;
constexpr int kPrimerAnioCobros = 2014;

// The picker of the means of collection stays open for a record without
// operation key yet; only the frame asks for a key that carries the data.
bool SelectorCobroAbierto(const QString& clave) {
  return clave.isEmpty() || ClaveConCobroPago(clave);
}

void PonerFondo(QWidget* caja, uint32_t color) { PonerColorFondo(caja, ColorClasico(color)); }

}  // namespace

// The order matters. The children must exist before they are looked up by name, and the member
// pointers must be set before the last four calls, which use them. The rules run before the data
// are shown, so a reference they clear in the record is not displayed afterwards.
ctrDpfe::ctrDpfe(QWidget* contenedor) : QWidget(contenedor) {
  Atender("UserControl_Initialize", [this] {
    Disposicion::Crear(this, kControles);
    setFixedSize(Pixeles(kAncho), Pixeles(kAlto));
    fraMC_2014_ = findChild<QGroupBox*>(QStringLiteral("fraMC_2014"));
    txtFMC_ = findChild<CajaFecha*>(QStringLiteral("txtFMC"));
    txtRefCat_ = findChild<CajaTexto*>(QStringLiteral("txtRefCat"));
    txtSi_ = Caja("txtSi");
    txtSitInm_ = Caja("txtSitInm");
    txtMCId_ = Caja("txtMCId");
    txtMC_ = Caja("txtMC");
    txtMARId_ = Caja("txtMARId");
    txtMAR_ = Caja("txtMAR");
    picSi_ = findChild<BotonLista*>(QStringLiteral("picSi"));
    picMC_ = findChild<BotonLista*>(QStringLiteral("picMC"));
    picMAR_ = findChild<BotonLista*>(QStringLiteral("picMAR"));

    // Labels are 480 twips high to hold two lines. Bottom alignment keeps a caption of one line
    // next to its box: lblNOFAC starts at 480 and ends at 960, where cnuNOFAC begins.
    for (QLabel* etiqueta : findChildren<QLabel*>()) {
      etiqueta->setWordWrap(true);
      etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    Vinculo::Preparar(CamposDpfe::kCampos, this);
    // These boxes have no row in kCampos, so text typed in them would never reach the record; the
    // user changes a code through its picker.
    for (const char* nombre : kCodigos) {
      QLineEdit* caja = Caja(nombre);
      MostrarSoloLectura(caja);
      PonerFondo(caja, kGrisClaro);
    }
    for (const char* nombre : kDescripciones) {
      QLineEdit* caja = Caja(nombre);
      MostrarSoloLectura(caja);
      PonerFondo(caja, kBlanco);
    }
    for (QLineEdit* caja : findChildren<QLineEdit*>()) caja->installEventFilter(this);

    // The key names the list to open and comes back as the list's tag, by which SelValorLista
    // decides the field to fill. The box passed along gives the list its current code.
    connect(picSi_, &BotonLista::clicked, this, [this] {
      Atender("picSi_Click", [this] { AbrirLista(picSi_, QStringLiteral("SI"), txtSi_); });
    });
    connect(picMC_, &BotonLista::clicked, this, [this] {
      Atender("picMC_Click", [this] { AbrirLista(picMC_, QStringLiteral("MC"), txtMCId_); });
    });
    connect(picMAR_, &BotonLista::clicked, this, [this] {
      Atender("picMAR_Click", [this] { AbrirLista(picMAR_, QStringLiteral("MAR"), txtMARId_); });
    });
    // The signal covers the whole application, so the test keeps only moves from outside the panel
    // to inside. Going from txtIIA to txtIFR does nothing, because both lie inside; a null
    // previous widget counts as outside.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
      if (ahora && isAncestorOf(ahora) && !(antes && isAncestorOf(antes)))
        Atender("UserControl_EnterFocus", [this] { AlEntrarFoco(); });
    });

    AplicarEstilo(this);
    AñadirCaptions();
    InicializarControles();
    MostrarDatos();
  });
}

// Gives null when no line edit bears the name. Callers use the result unchecked, so the names they
// pass must match kControles exactly.
QLineEdit* ctrDpfe::Caja(const char* nombre) const {
  return findChild<QLineEdit*>(QLatin1String(nombre));
}

// For "picSi_Click" the reported place is "ctrDpfe.picSi_Click".
void ctrDpfe::Atender(const char* evento, const std::function<void()>& cuerpo) {
  AtenderEvento(kControl, kControl + u'.' + QLatin1String(evento), cuerpo);
}

void ctrDpfe::AñadirCaptions() {
  Disposicion::PonerRotulos(this, kControles);
  auto* titulo = findChild<QLabel*>(QStringLiteral("lblTitulo"));
  // Must follow PonerRotulos, since it capitalises the caption just placed there.
  titulo->setText(titulo->text().toUpper());
  // The same in both languages.
  findChild<QLabel*>(QStringLiteral("lblTipo"))->setText(QStringLiteral("Tipo"));
}

void ctrDpfe::InicializarControles() {
  for (CajaNum* caja : findChildren<CajaNum*>())
    if (caja->objectName().toUpper().startsWith(QStringLiteral("CNU"))) caja->setAppearance(0);
  // The mask changes only with the language; the box keeps its text otherwise.
  const QString mascara =
      BaseIdioma == 0 ? QStringLiteral("##/##/####") : QStringLiteral("####/##/##");
  if (txtFMC_->Mask() != mascara) txtFMC_->setMask(mascara);
  // This step only hides; nothing here shows the controls again.
  if (objListaDeclaraciones().Ejercicio < kPrimerAnioInmuebles)
    for (const char* nombre : kDesde2012)
      findChild<QWidget*>(QLatin1String(nombre))->setVisible(false);
  AplicarReglaReferencia();
}

void ctrDpfe::AplicarReglaReferencia() {
  cDpfe& d = objDpfe();
  const QString situacion = txtSi_->text();
  // The text of the box decides once it is filled: "0" means no situation. While the box is blank,
  // as at creation before MostrarDatos, the record decides: SDI 1 keeps the reference and SDI 0
  // drops it.
  const bool sinSituacion =
      situacion == QStringLiteral("0") || (situacion.trimmed().isEmpty() && d.SDI == 0);
  if (sinSituacion) {
    txtRefCat_->clear();
    // Clearing a box from code is no loss of focus and commits nothing by itself, so the field is
    // emptied here too.
    d.REFCAT.clear();
    PonerFondo(txtRefCat_, kGrisClaro);
    txtRefCat_->setEnabled(false);
  } else {
    txtRefCat_->setEnabled(true);
    PonerFondo(txtRefCat_, kBlanco);
  }
}

void ctrDpfe::MostrarDatos() {
  const cDpfe& d = objDpfe();
  Vinculo::Mostrar(CamposDpfe::kCampos, d, this);
  // The codes go in before the descriptions, because MostrarDescripciones looks each one up from
  // the text of its code box.
  txtSi_->setText(Kendrum::TextoNumero(d.SDI));
  txtMCId_->setText(d.MC);
  txtMARId_->setText(d.MAR);
  MostrarDescripciones();
}

void ctrDpfe::MostrarDescripciones() {
  // The reference lists carry no code in front of their texts: the
  // description is the whole text.
  txtSitInm_->setText(DescripcionCodigo(QStringLiteral("SI"), txtSi_->text()));
  txtMC_->setText(DescripcionCodigo(QStringLiteral("MC"), txtMCId_->text()));
  txtMAR_->setText(DescripcionCodigo(QStringLiteral("MAR"), txtMARId_->text()));
}

void ctrDpfe::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  Atender("UserControl_Show", [this] { AjustarAClaveOperacion(); });
}

// Runs at each showing because the key belongs to objDeclarado() and can change while this panel
// is hidden.
void ctrDpfe::AjustarAClaveOperacion() {
  const QString clave = objDeclarado().CDO;
  if (SelectorCobroAbierto(clave)) {
    picMC_->setEnabled(true);
  } else {
    // MC has no row in kCampos, so emptying its box would leave the old code in the record.
    objDpfe().MC.clear();
    for (QLineEdit* caja : {txtMCId_, txtMC_, Caja("txtMC_CC"), Caja("cnuIC"), txtMARId_, txtMAR_})
      caja->clear();
    txtFMC_->setText(FechaVacia());
    picMC_->setEnabled(false);
  }
  // Both conditions are needed: a key with collection data still hides the frame in 2013.
  fraMC_2014_->setVisible(ClaveConCobroPago(clave) &&
                          objListaDeclaraciones().Ejercicio >= kPrimerAnioCobros);
}

// Repeats the key test in case the key changed after the last showing. It touches only the code MC
// and its picker; the frame's visibility is left to AjustarAClaveOperacion.
void ctrDpfe::AlEntrarFoco() {
  const bool abierto = SelectorCobroAbierto(objDeclarado().CDO);
  if (!abierto) objDpfe().MC.clear();
  picMC_->setEnabled(abierto);
}
