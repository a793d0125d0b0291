/*
 * Builds the record editor around the shared objDeclarado(): identity boxes, country and key, the
 * save and cancel buttons, and a tab bar with the invoice details and the own-data editor of the
 * record's book. Typed text passes to the record on each key release and when a box is left, so
 * the record is up to date before it is shown again. Country and key come through SelValorLista,
 * which writes the code and redraws the identity boxes. The invoice tab calls back through Mostrar
 * when a new book needs another own-data editor.
 */
#include "program/records/ctrDeclarado.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTreeWidget>

#include "program/records/CajaCodigo.h"
#include "program/records/DescripcionCodigo.h"
#include "program/records/EditorVinculado.h"
#include "program/records/FocoCajas.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/ctrDatosPro.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/SoloLectura.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/controles/Vinculo.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/listas/ElementosLista.h"
#include "program/shell/listas/frmContenedorLista_718.h"
#include "program/shell/principal/ListasImagenes.h"
#include "program/shell/principal/MenusMDI718.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/Hijo.h"
#include "program/shell/ventanas/TeclasTrabajo.h"

namespace {

using Disposicion::Tipo;

constexpr int kAncho = 10230;  // twips
constexpr int kArribaMarco = 360;
// Measured from the top of fraDeclarado, the parent of the tab bar, and not from the editor. The
// last identity boxes end at 1365 + 315 = 1680, which leaves 120 twips above the tabs.
constexpr int kArribaPestanas = 1800;
constexpr int kAltoPestanas = 300;
// Room under the tabs for the tallest own-data editor, the issued invoices'
// with their collection frame, so that no book's editor is cut.
constexpr int kAltoCuerpo = 5145;
// The heights build on one another: the frame is 1800 + 300 + 5145 + 60 = 7305, the buttons stand
// at 360 + 7305 + 120 = 7785 and the editor is 8220 high. A taller body thus moves the buttons and
// enlarges the editor without other changes.
constexpr int kAltoMarco = kArribaPestanas + kAltoPestanas + kAltoCuerpo + 60;
constexpr int kArribaBotones = kArribaMarco + kAltoMarco + 120;
constexpr int kAlto = kArribaBotones + 375 + 60;
constexpr int kAltoCaja = 315;

// In tab order. The labels are two lines high, so that the longer Basque
// captions wrap instead of being cut.
constexpr Disposicion::Control kControles[] = {
    {"lblTitDeclarado", Tipo::Etiqueta, 420, 45, 6000, 270, 210},
    {"fraDeclarado", Tipo::Marco, 0, kArribaMarco, kAncho, kAltoMarco},
    {"lblNIF", Tipo::Etiqueta, 60, 90, 1320, 420, 351, 0, "fraDeclarado"},
    {"txtNIF", Tipo::Texto, 60, 525, 1320, kAltoCaja, 0, 9, "fraDeclarado"},
    {"lblNifRepLegal", Tipo::Etiqueta, 1440, 90, 1320, 420, 352, 0, "fraDeclarado"},
    {"txtNifRepLegal", Tipo::Texto, 1440, 525, 1320, kAltoCaja, 0, 9, "fraDeclarado"},
    {"lblPais", Tipo::Etiqueta, 2820, 90, 2880, 420, 355, 0, "fraDeclarado"},
    {"txtPais", Tipo::Texto, 2820, 525, 480, kAltoCaja, 0, 3, "fraDeclarado"},
    {"picPais", Tipo::Selector, 3330, 525, 300, kAltoCaja, 0, 0, "fraDeclarado"},
    {"txtDesPais", Tipo::Texto, 3660, 525, 2040, kAltoCaja, 0, 0, "fraDeclarado"},
    {"lblNombre", Tipo::Etiqueta, 5760, 90, 4380, 420, 186, 0, "fraDeclarado"},
    {"txtNombre", Tipo::Texto, 5760, 525, 4380, kAltoCaja, 0, 40, "fraDeclarado"},
    {"lblClaveDes", Tipo::Etiqueta, 60, 930, 7080, 420, 353, 0, "fraDeclarado"},
    {"txtClave", Tipo::Texto, 60, 1365, 420, kAltoCaja, 0, 2, "fraDeclarado"},
    {"picClave", Tipo::Selector, 510, 1365, 300, kAltoCaja, 0, 0, "fraDeclarado"},
    {"txtDesClave", Tipo::Texto, 840, 1365, 6300, kAltoCaja, 0, 0, "fraDeclarado"},
    {"lblNoIDFiscal", Tipo::Etiqueta, 7260, 930, 2880, 420, 354, 0, "fraDeclarado"},
    {"txtNoIDFiscal", Tipo::Texto, 7260, 1365, 2880, kAltoCaja, 0, 20, "fraDeclarado"},
    {"cmdGuardar", Tipo::Boton, 7560, kArribaBotones, 1260, 375, 213},
    {"cmdCancelar", Tipo::Boton, 8940, kArribaBotones, 1260, 375, 107},
};

// The identity boxes the user types in, bound to objDeclarado(); the country
// and the key change as chosen from their lists (CajaCodigo).
constexpr Vinculo::Campo<cDeclarado> kCampos[] = {
    {"txtNIF", Vinculo::Texto<cDeclarado>{&cDeclarado::NIF}},
    {"txtNifRepLegal", Vinculo::Texto<cDeclarado>{&cDeclarado::NIFREP}},
    {"txtNombre", Vinculo::Texto<cDeclarado>{&cDeclarado::nombre}},
    {"txtNoIDFiscal", Vinculo::Texto<cDeclarado>{&cDeclarado::NIFDPR}},
};

QString Formulario() { return QStringLiteral("ctrDeclarado"); }

// A code as the format "00" writes it: a one-digit number gets a leading
// zero; a code of letters stays as it is.
QString DosCifras(const QString& codigo) {
  bool numero = false;
  const int valor = codigo.toInt(&numero);
  // The width of 2 is a minimum: "7" gives "07", while "11" and "100" stay as they are. An empty
  // text is no number and is returned empty.
  return numero ? QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0')) : codigo;
}

}  // namespace

// The order of the steps counts: controls first, then their members and handlers, then the invoice
// tab, then the record's data, and last the key filter, which needs every control in place.
ctrDeclarado::ctrDeclarado(QWidget* contenedor) : QWidget(contenedor) {
  setFixedSize(Pixeles(kAncho), Pixeles(kAlto));
  Disposicion::Crear(this, kControles);
  const auto caja = [this](const char* nombre) { return Hijo<QLineEdit>(this, nombre); };
  fraDeclarado_ = Hijo<QWidget>(this, "fraDeclarado");
  txtNIF_ = caja("txtNIF");
  txtNifRepLegal_ = caja("txtNifRepLegal");
  txtPais_ = caja("txtPais");
  txtDesPais_ = caja("txtDesPais");
  txtNombre_ = caja("txtNombre");
  txtClave_ = caja("txtClave");
  txtDesClave_ = caja("txtDesClave");
  txtNoIDFiscal_ = caja("txtNoIDFiscal");
  picPais_ = Hijo<BotonLista>(this, "picPais");
  picClave_ = Hijo<BotonLista>(this, "picClave");
  cmdGuardar_ = Hijo<QPushButton>(this, "cmdGuardar");
  cmdCancelar_ = Hijo<QPushButton>(this, "cmdCancelar");
  SalidaConEsc(cmdCancelar_);
  auto* icono = new QLabel(this);
  icono->setObjectName(QStringLiteral("imgTitulo"));
  icono->setPixmap(ilsMDI16(10).pixmap(16, 16));
  icono->setGeometry(RectanguloTwips(60, 45, 270, 270));
  QFont negrita = font();
  negrita.setBold(true);
  Hijo<QLabel>(this, "lblTitDeclarado")->setFont(negrita);
  // Runs before the invoice tab joins the frame, since findChildren goes down through all levels
  // and would otherwise reach that tab's labels too. The title label sits outside the frame and
  // keeps its single line.
  for (QLabel* etiqueta : fraDeclarado_->findChildren<QLabel*>()) {
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    etiqueta->setWordWrap(true);
  }
  // A code typed into a code box counts as chosen from its list; the
  // descriptions only show.
  const auto elegir = [this](QTreeWidget* lista) { SelValorLista(lista); };
  new CajaCodigo(txtPais_, QStringLiteral("PAIS"), elegir);
  new CajaCodigo(txtClave_, QStringLiteral("CLAVE"), elegir);
  MostrarSoloLectura(txtDesPais_);
  MostrarSoloLectura(txtDesClave_);
  picPais_->Servir(txtPais_);
  picClave_->Servir(txtClave_);

  SSTab1_ = new QTabBar(fraDeclarado_);
  SSTab1_->setObjectName(QStringLiteral("SSTab1"));
  SSTab1_->setGeometry(RectanguloTwips(15, kArribaPestanas, kAncho - 30, kAltoPestanas));
  SSTab1_->setExpanding(false);
  SSTab1_->setDrawBase(false);
  // Needed for the step from the tabs into the invoice details. VigilarTeclas installs the same
  // filter again later, which Qt treats as moving it, so events do not arrive twice.
  SSTab1_->installEventFilter(this);
  fraPestanas_ = new QFrame(fraDeclarado_);
  fraPestanas_->setObjectName(QStringLiteral("fraPestanas"));
  fraPestanas_->setFrameShape(QFrame::StyledPanel);
  fraPestanas_->setGeometry(
      RectanguloTwips(15, kArribaPestanas + kAltoPestanas, kAncho - 30, kAltoCuerpo));

  connect(picPais_, &BotonLista::clicked, this, [this] {
    Atender("picPais_Click",
            [this] { AbrirLista(picPais_, QStringLiteral("pais"), 1400, txtPais_); });
  });
  connect(picClave_, &BotonLista::clicked, this, [this] {
    Atender("picClave_Click",
            [this] { AbrirLista(picClave_, QStringLiteral("clave"), 5000, txtClave_); });
  });
  // The keys of a desktop's tabbed dialogs, from anywhere in the editor.
  const std::pair<QList<QKeySequence>, int> teclasPestana[] = {
      {{QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1},
      {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
       -1},
  };
  // Each key sequence gets a shortcut of its own, with step 1 forward and -1 back. Shift with Tab
  // is listed as both Backtab and Tab, because Qt may report it in either form.
  for (const auto& [teclas, pasoTeclas] : teclasPestana) {
    for (const QKeySequence& secuencia : teclas) {
      auto* atajo = new QShortcut(secuencia, this);
      atajo->setContext(Qt::WidgetWithChildrenShortcut);
      // An init-capture, since not every compiler that reads this code
      // (clang-tidy's) captures a structured binding by name.
      connect(atajo, &QShortcut::activated, this,
              [this, paso = pasoTeclas] { CambiarPestana(paso); });
    }
  }
  // The signal brings only the new index, so pestana_ remembers the previous one. It is updated
  // before the handler runs and so follows the bar even if the handler fails. The first addTab
  // already fires this signal, because Qt makes the first tab current, which is why factura_ is
  // created before that call.
  connect(SSTab1_, &QTabBar::currentChanged, this, [this](int actual) {
    const int anterior = pestana_;
    pestana_ = actual;
    Atender("SSTab1_Click", [this, anterior] { SSTab1_Click(anterior); });
  });
  // Does not use Atender, because saving gives AtenderEvento a further function that passes a
  // fault, with its place, to FilaEliminada.
  connect(cmdGuardar_, &QPushButton::clicked, this, [this] {
    const QString lugar = Formulario() + QStringLiteral(".cmdGuardar_Click");
    AtenderEvento(
        Formulario(), lugar, [this] { cmdGuardar_Click(); },
        [this, lugar](const Kendrum::Fallo& f) { FilaEliminada(lugar, f); });
  });
  connect(cmdCancelar_, &QPushButton::clicked, this,
          [this] { Atender("cmdCancelar_Click", [this] { cmdCancelar_Click(); }); });
  AplicarEstilo(this);

  // A fault here reaches the records window, which keeps what it showed.
  AñadirCaptions();
  factura_ = new ctrDatosPro(fraDeclarado_);
  factura_->setObjectName(QStringLiteral("ctrdatosfac"));
  // Set before the user can reach the code boxes; without it a change of book would leave the
  // former own-data editor in place.
  factura_->Mostrar = [this](int indice) { Mostrar(indice); };
  SSTab1_->addTab(Texto(350));
  objGeneral().ctlDeclarados = factura_;
  Encajar(objGeneral().ctlDeclarados);
  factura_->show();
  cDeclarado& d = objDeclarado();
  // Own-data rows are looked up by CSDO, so without a positive one there is nothing to load. The
  // result of the load is the same editor index that the invoice tab passes to Mostrar.
  if (d.CSDO > 0) Mostrar(d.CargarDatosPropios());
  MostrarDatosDeclarado();
  // Comes last because it reaches only the controls that exist at the time of the call.
  VigilarTeclas(this);
}

template <class F>
void ctrDeclarado::Atender(const char* evento, F&& cuerpo) {
  AtenderEvento(Formulario(), Formulario() + u'.' + QLatin1String(evento), std::forward<F>(cuerpo));
}

// The captions must be set first, as the access letters are worked out from the button texts. The
// results come back in the order given, save and then cancel.
void ctrDeclarado::AñadirCaptions() {
  Disposicion::PonerRotulos(this, kControles);
  // Alt and a letter press the two buttons from any box.
  const QStringList botones = TeclasDeAccesoLibres({cmdGuardar_->text(), cmdCancelar_->text()});
  cmdGuardar_->setText(botones[0]);
  cmdCancelar_->setText(botones[1]);
}

// Qt sends this event each time the editor is shown again, so mostrado_ limits the move of the
// focus to the first time; later the user returns to the box they left.
void ctrDeclarado::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // The first field is ready for typing as soon as the editor opens.
  if (!mostrado_) txtNIF_->setFocus(Qt::OtherFocusReason);
  mostrado_ = true;
}

// Overwrites the identity boxes with what the record holds, so typed text must have reached the
// record before; the event filter sees to that on key release and on leaving a box.
void ctrDeclarado::MostrarDatosDeclarado() {
  const cDeclarado& d = objDeclarado();
  Vinculo::Mostrar(kCampos, d, this);
  txtPais_->setText(d.PAIS);
  txtDesPais_->setText(DescripcionCodigo(QStringLiteral("PAIS"), d.PAIS));
  const QString clave = QString::number(d.CNIPR);
  // A CNIPR of 0 means no key and leaves the box empty instead of showing "0".
  txtClave_->setText(d.CNIPR == 0 ? QString() : clave);
  txtDesClave_->setText(DescripcionCodigo(QStringLiteral("CLAVE"), clave));
}

// Receives the events of all the watched controls, those of the invoice tab included. Key releases
// are handled for every one of them, but focus events only for the tab bar and the four boxes of
// EsCajaPropia, as ctrDatosPro filters the focus of its own boxes.
bool ctrDeclarado::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyRelease) {
    // A key released after Tab lands on the next control: every box is taken
    // again, so that its character is never lost.
    Atender("KeyUp", [this] { Recoger(); });
    return QWidget::eventFilter(objeto, evento);
  }
  if (evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut)
    return QWidget::eventFilter(objeto, evento);
  // The cast holds only because the test above lets through nothing but FocusIn and FocusOut,
  // which Qt sends as QFocusEvent.
  const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
  // Going back with Shift and Tab or clicking elsewhere gives another reason, so the focus then
  // stays where the user sent it.
  if (objeto == SSTab1_) {
    // Tab from the tabs leads into the invoice details when they show.
    if (evento->type() == QEvent::FocusOut && razon == Qt::TabFocusReason && factura_->isVisible())
      Atender("SSTab1_LostFocus", [this] { factura_->ponerfoco(); });
  } else if (auto* caja = qobject_cast<QLineEdit*>(objeto); caja && EsCajaPropia(caja)) {
    if (EntraEnLaCaja(evento))
      SeleccionarAlEntrar(caja);
    else if (SaleDeLaCaja(evento))
      Atender("LostFocus",
              [caja] { Vinculo::Tomar(kCampos, caja, objDeclarado(), objDeclarado().Modificado); });
  }
  return QWidget::eventFilter(objeto, evento);
}

// Takes the identity boxes and then those of the tab on show, so that the record matches the
// screen without any box having to lose the focus.
void ctrDeclarado::Recoger() {
  Vinculo::Recoger(kCampos, this, objDeclarado(), objDeclarado().Modificado);
  // Only the tab on show: the other one takes no keys, and may show what its
  // model no longer holds (a change of key clears the collection data).
  for (QWidget* hijo : {static_cast<QWidget*>(factura_), datosPropios_}) {
    // The cast gives null both for a null pointer and for a widget that is no EditorVinculado, and
    // either is passed over. isVisibleTo(this) tells which tab is in front even while the editor
    // itself is hidden, when isVisible() would be false for both.
    if (auto* pestana = dynamic_cast<EditorVinculado*>(hijo); pestana && hijo->isVisibleTo(this))
      pestana->Recoger();
  }
}

// Must name the same boxes as kCampos: one added only there would not be selected on entry nor
// taken on leaving. The country and key boxes stay out, as CajaCodigo handles their codes.
bool ctrDeclarado::EsCajaPropia(const QLineEdit* caja) const {
  return caja == txtNIF_ || caja == txtNifRepLegal_ || caja == txtNombre_ || caja == txtNoIDFiscal_;
}

// Puts the filter on every control below raiz at any depth, and on raiz itself unless it is this
// editor. Controls created later are not covered, so an editor added afterwards needs its own call
// with itself as raiz.
void ctrDeclarado::VigilarTeclas(QWidget* raiz) {
  if (raiz != this) raiz->installEventFilter(this);
  for (QWidget* hijo : raiz->findChildren<QWidget*>()) hijo->installEventFilter(this);
}

// The column width is left to the caller, 1400 for the countries and 5000 for the longer key
// texts. The text now in the box goes along, and the choice returns through SelValorLista.
void ctrDeclarado::AbrirLista(BotonLista* boton, const QString& clave, int16_t anchoColumna,
                              QLineEdit* caja) {
  frmContenedorLista_718::Mostrar(this, boton->mapToGlobal(QPoint(0, boton->height())), clave,
                                  clave, anchoColumna, 250, 1500, caja->text(),
                                  [this](QTreeWidget* lista) { SelValorLista(lista); });
}

// Serves both lists and both ways of choosing, typed or picked. The Tag is put in capitals because
// the buttons open the lists as "pais" and "clave", while the code boxes use "PAIS" and "CLAVE".
void ctrDeclarado::SelValorLista(QTreeWidget* lsvLista) {
  Atender("SelValorLista", [this, lsvLista] {
    cDeclarado& d = objDeclarado();
    d.Modificado = true;
    const QTreeWidgetItem* elegido = lsvLista->currentItem();
    if (!elegido) return;
    const QString clave = Tag(lsvLista).toUpper();
    const QString codigo = CodigoElemento(elegido);
    if (clave == u"PAIS") {
      d.PAIS = DosCifras(codigo);
    } else if (clave == u"CLAVE") {
      // Held as a number from 0 to 255. A code that is not a number gives 0, which is shown as an
      // empty key.
      d.CNIPR = static_cast<uint8_t>(codigo.toInt());
    }
    // Redraws from the record and not from the list, so the boxes show the code as it was stored:
    // a country code 7 comes back as 07, with its description.
    MostrarDatosDeclarado();
  });
}
