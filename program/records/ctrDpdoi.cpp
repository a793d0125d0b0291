/*
 * Builds the own-data panel of book U and carries values between its boxes and objDpdoi(). The
 * constructor lays out the controls, wires them and then fills them from the model. Two routes
 * lead back: the six typed boxes go through the binding table kCampos, one at a time from
 * eventFilter or together from Recoger, while the three codes, picked or typed, reach the model
 * through SelValorLista. Both routes work with objDeclarado().Modificado, which the record editor
 * consults before it lets unsaved data go.
 */
#include "program/records/ctrDpdoi.h"

#include <QEvent>
#include <QLabel>
#include <QTreeWidget>

#include "library/data/Valor.h"
#include "program/records/CajaCodigo.h"
#include "program/records/DescripcionCodigo.h"
#include "program/records/FocoCajas.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/cDpdoi.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/CajaVariasLineas.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/SoloLectura.h"
#include "program/shell/controles/Teclado.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/controles/Vinculo.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/listas/ElementosLista.h"
#include "program/shell/listas/frmContenedorLista_718.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/Hijo.h"

namespace {

const QString kControl = QStringLiteral("ctrDpdoi");

// Rows of the panel (tops in twips). The labels of the second row stand two
// lines high, so that the longer Basque captions wrap instead of being cut.
constexpr int kEtiquetas1 = 285, kCajas1 = 510;
// The height of this row's labels is the gap down to its boxes: 1230 - 810 = 420 twips, against
// the 225 of the one-line rows.
constexpr int kEtiquetas2 = 810, kCajas2 = 1230;
constexpr int kEtiquetas3 = 1545, kCajas3 = 1770;
constexpr int kEtiquetas4 = 2085, kCajas4 = 2310;
constexpr int kAltoEtiqueta = 225;
constexpr int kAltoCaja = 285;

using Disposicion::Tipo;
// Controls are found later by these names, so a renamed entry must be renamed in the constructor
// and in kCampos too. In a code field the parts overlap by 15 twips: txtTOI ends at 285 + 375 =
// 660 and picTOI starts at 645. txtOFOD has no entry because the constructor makes it by hand.
constexpr Disposicion::Control kControles[] = {
    {"lblTitulo", Tipo::Etiqueta, 120, 45, 9915, 240},
    {"lblTOI", Tipo::Etiqueta, 285, kEtiquetas1, 9645, kAltoEtiqueta, 374},
    {"txtTOI", Tipo::Texto, 285, kCajas1, 375, kAltoCaja, 0, 1},
    {"picTOI", Tipo::Selector, 645, kCajas1, 255, kAltoCaja},
    {"txtDesTOI", Tipo::Texto, 885, kCajas1, 9045, kAltoCaja},
    {"lblCD", Tipo::Etiqueta, 285, kEtiquetas2, 2070, kCajas2 - kEtiquetas2, 375},
    {"txtCD", Tipo::Texto, 285, kCajas2, 375, kAltoCaja, 0, 1},
    {"picCD", Tipo::Selector, 645, kCajas2, 255, kAltoCaja},
    {"txtDesCD", Tipo::Texto, 885, kCajas2, 1470, kAltoCaja},
    {"lblCEM", Tipo::Etiqueta, 2415, kEtiquetas2, 2415, kCajas2 - kEtiquetas2, 376},
    {"txtCEM", Tipo::Texto, 2415, kCajas2, 375, kAltoCaja, 0, 2},
    {"picCEM", Tipo::Selector, 2775, kCajas2, 255, kAltoCaja},
    {"txtDesCEM", Tipo::Texto, 3015, kCajas2, 1815, kAltoCaja},
    {"lblPDE", Tipo::Etiqueta, 4875, kEtiquetas2, 1275, kCajas2 - kEtiquetas2, 377},
    {"txtPDE", Tipo::Texto, 4875, kCajas2, 1275, kAltoCaja, 0, 3},
    {"lblDESBIEN", Tipo::Etiqueta, 6165, kEtiquetas2, 3765, kCajas2 - kEtiquetas2, 378},
    {"txtDESBIEN", Tipo::Texto, 6165, kCajas2, 3765, kAltoCaja, 0, 35},
    {"lblDOI", Tipo::Etiqueta, 270, kEtiquetas3, 4800, kAltoEtiqueta, 379},
    {"txtDOI", Tipo::Texto, 270, kCajas3, 4800, kAltoCaja, 0, 40},
    {"lblPOI", Tipo::Etiqueta, 5130, kEtiquetas3, 4800, kAltoEtiqueta, 380},
    {"txtPOI", Tipo::Texto, 5130, kCajas3, 4800, kAltoCaja, 0, 22},
    {"lblCP", Tipo::Etiqueta, 255, kEtiquetas4, 1785, kAltoEtiqueta, 131},
    {"txtCP", Tipo::Texto, 255, kCajas4, 1785, kAltoCaja, 0, 10},
    {"lblOFOD", Tipo::Etiqueta, 2070, kEtiquetas4, 7860, kAltoEtiqueta, 381},
};
constexpr int kAncho = 10200;
// Leaves room below the last row, where txtOFOD ends at 2310 + 450 = 2760. The record editor sizes
// the body of its tabs to this panel, so a change here resizes that too.
constexpr int kAlto = 2880;
constexpr int kLongitudOFOD = 135;

// The boxes the user types in, bound to objDpdoi(); the three codes change
// as chosen from their lists (CajaCodigo).
constexpr Vinculo::Campo<cDpdoi> kCampos[] = {
    {"txtPDE", Vinculo::EnteroCorto<cDpdoi>{&cDpdoi::PDE}},
    {"txtDESBIEN", Vinculo::Texto<cDpdoi>{&cDpdoi::DESBIEN}},
    {"txtDOI", Vinculo::Texto<cDpdoi>{&cDpdoi::DOI}},
    {"txtPOI", Vinculo::Texto<cDpdoi>{&cDpdoi::POI}},
    {"txtCP", Vinculo::Texto<cDpdoi>{&cDpdoi::CP}},
    {"txtOFOD", Vinculo::Texto<cDpdoi>{&cDpdoi::OFOD}},
};

}  // namespace

ctrDpdoi::ctrDpdoi(QWidget* contenedor) : QWidget(contenedor) {
  setFixedSize(Pixeles(kAncho), Pixeles(kAlto));
  // Must come before the Hijo lookups below, which search for the controls it creates.
  Disposicion::Crear(this, kControles);
  txtOFOD_ = new CajaVariasLineas(this);
  // The binding table refers to this box by name, so the name must match its entry in kCampos.
  txtOFOD_->setObjectName(QStringLiteral("txtOFOD"));
  txtOFOD_->setGeometry(RectanguloTwips(2070, kCajas4, 7860, 450));
  txtOFOD_->setLongitudMaxima(kLongitudOFOD);

  const auto caja = [this](const char* nombre) { return Hijo<CajaTexto>(this, nombre); };
  // Gathers the parts of a code field by prefix: "TOI" gives txtTOI, txtDesTOI and picTOI. The
  // list key is kept as a bare pointer, so pass a string literal, which outlives the panel.
  const auto codigo = [this](const char* nombre, const char* lista, int16_t ancho, int16_t alto) {
    const QString campo = QLatin1String(nombre);
    Codigo c{Hijo<CajaTexto>(this, QStringLiteral("txt") + campo),
             Hijo<CajaTexto>(this, QStringLiteral("txtDes") + campo),
             Hijo<BotonLista>(this, QStringLiteral("pic") + campo),
             lista,
             ancho,
             alto,
             frmContenedorLista_718::Apertura::Actual};
    // A code typed into the box counts as chosen from the list.
    new CajaCodigo(c.caja, QLatin1String(lista),
                   [this](QTreeWidget* elegida) { SelValorLista(elegida); });
    MostrarSoloLectura(c.descripcion);
    c.selector->Servir(c.caja);
    return c;
  };
  toi_ = codigo("TOI", "TOI", 7000, 750);
  cd_ = codigo("CD", "CD", 2500, 750);
  cem_ = codigo("CEM", "CEM", 3000, 2000);
  // The empty entry of these two lists clears the field; a list opened on a
  // field still empty starts on the first code instead.
  toi_.apertura = cd_.apertura = frmContenedorLista_718::Apertura::SinVacia;
  txtPDE_ = caja("txtPDE");
  txtDESBIEN_ = caja("txtDESBIEN");
  txtDOI_ = caja("txtDOI");
  txtPOI_ = caja("txtPOI");
  txtCP_ = caja("txtCP");
  txtPDE_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  AceptarSoloDigitos(txtPDE_);

  // Top to bottom, left to right, each code box before its picker.
  QWidget* anterior = nullptr;
  for (QWidget* control : std::initializer_list<QWidget*>{
           toi_.caja, toi_.selector, cd_.caja, cd_.selector, cem_.caja, cem_.selector, txtPDE_,
           txtDESBIEN_, txtDOI_, txtPOI_, txtCP_, txtOFOD_}) {
    // Links the controls in pairs, so the sequence in the list is the tab order. The description
    // boxes are left out. The record editor follows this order when it threads the panel between
    // the invoice details and its buttons.
    if (anterior) setTabOrder(anterior, control);
    anterior = control;
  }

  // Only the boxes in kCampos are watched here. The code boxes have no binding entry and are
  // handled by their CajaCodigo.
  for (QWidget* texto :
       std::initializer_list<QWidget*>{txtPDE_, txtDESBIEN_, txtDOI_, txtPOI_, txtCP_, txtOFOD_})
    texto->installEventFilter(this);
  for (const Codigo* campo : {&toi_, &cd_, &cem_}) {
    const QString evento =
        QStringLiteral("ctrDpdoi.") + campo->selector->objectName() + QStringLiteral("_Click");
    // The lambda keeps a pointer to the member toi_, cd_ or cem_, not to a local copy, so it stays
    // valid as long as the panel. With the panel as context, the connection ends when the panel is
    // destroyed.
    connect(campo->selector, &BotonLista::clicked, this, [this, campo, evento] {
      AtenderEvento(kControl, evento, [&] { AbrirLista(*campo); });
    });
  }
  for (QLabel* etiqueta : findChildren<QLabel*>()) {
    etiqueta->setWordWrap(true);
    // Bottom alignment keeps a one-line caption next to its box even where the label is two lines
    // high.
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  }
  AplicarEstilo(this);
  // Comes last because both steps need the finished panel: the captions need the labels, and
  // MostrarDatos uses the three code fields and finds the other boxes by name.
  AtenderEvento(kControl, QStringLiteral("ctrDpdoi.UserControl_Initialize"), [this] {
    AñadirCaptions();
    MostrarDatos();
  });
}

void ctrDpdoi::AñadirCaptions() {
  Disposicion::PonerRotulos(this, kControles);
  // The title has no caption number in kControles, so it is set apart from the others, in
  // capitals.
  Hijo<QLabel>(this, "lblTitulo")->setText(Texto(382).toUpper());
}

void ctrDpdoi::MostrarDatos() {
  const cDpdoi& datos = objDpdoi();
  // The codes are not in kCampos, so they are shown one by one, each with a description that the
  // model does not hold.
  MostrarCodigo(toi_, datos.TOI);
  MostrarCodigo(cd_, datos.CD);
  MostrarCodigo(cem_, datos.CEM);
  Vinculo::Mostrar(kCampos, datos, this);
}

void ctrDpdoi::MostrarCodigo(const Codigo& campo, const QString& codigo) {
  campo.caja->setText(codigo);
  // The description is looked up from the stored code here, whereas SelValorLista takes it from
  // the chosen row.
  MostrarDescripcion(campo, DescripcionCodigo(QLatin1String(campo.lista), codigo));
}

void ctrDpdoi::MostrarDescripcion(const Codigo& campo, const QString& descripcion) {
  campo.descripcion->setText(descripcion);
  // A description longer than its box shows from its beginning.
  campo.descripcion->setCursorPosition(0);
}

void ctrDpdoi::AbrirLista(const Codigo& campo) {
  // Under its picker, a little to the right, as the code lists open.
  const QString clave = QLatin1String(campo.lista);
  // The position is in screen pixels: 400 twips are converted, while the picker's height is in
  // pixels already. The callback does not carry the field, so SelValorLista recognises it by the
  // list's tag.
  frmContenedorLista_718::Mostrar(
      this, campo.selector->mapToGlobal(QPoint(Pixeles(400), campo.selector->height())), clave,
      clave, campo.anchoColumna, 250, campo.altoLista, campo.caja->text(),
      [this](QTreeWidget* lista) {
        AtenderEvento(kControl, QStringLiteral("ctrDpdoi.SelValorLista"),
                      [this, lista] { SelValorLista(lista); });
      },
      campo.apertura);
}

void ctrDpdoi::SelValorLista(QTreeWidget* lista) {
  // Every choice marks the record, the current entry's too.
  objDeclarado().Modificado = true;
  const QTreeWidgetItem* elegido = lista->currentItem();
  if (!elegido) return;
  // The tag decides which model field and which controls are used, and must match a key given to
  // codigo in the constructor. The two pointers are set together, so checking campo covers
  // controles as well.
  const QString clave = Tag(lista).toUpper();
  const QString codigo = CodigoElemento(elegido);
  const QString descripcion = elegido->text(0).toUpper();
  cDpdoi& datos = objDpdoi();
  QString* campo = nullptr;
  const Codigo* controles = nullptr;
  if (clave == u"TOI") {
    campo = &datos.TOI;
    controles = &toi_;
  } else if (clave == u"CD") {
    campo = &datos.CD;
    controles = &cd_;
  } else if (clave == u"CEM") {
    campo = &datos.CEM;
    controles = &cem_;
  }
  // An unknown list or the code already held stops here. If TOI holds "A" and "B" is chosen, the
  // model takes "B" and then the box and description follow; choosing "A" again leaves all three
  // as they are.
  if (!campo || codigo == *campo) return;
  *campo = codigo;
  // The capitals are for display only: the model keeps the code as the list entry gave it.
  controles->caja->setText(codigo.toUpper());
  MostrarDescripcion(*controles, descripcion);
}

bool ctrDpdoi::eventFilter(QObject* objeto, QEvent* evento) {
  if (EntraEnLaCaja(evento)) {
    SeleccionarAlEntrar(static_cast<QWidget*>(objeto));
  } else if (SaleDeLaCaja(evento)) {
    const QString lugar =
        QStringLiteral("ctrDpdoi.") + objeto->objectName() + QStringLiteral("_LostFocus");
    auto* caja = static_cast<QWidget*>(objeto);
    // Takes just the box being left into the model. The event then goes on to the base class, so
    // the box still does its own focus handling.
    AtenderEvento(kControl, lugar,
                  [caja] { Vinculo::Tomar(kCampos, caja, objDpdoi(), objDeclarado().Modificado); });
  }
  return QWidget::eventFilter(objeto, evento);
}

// Covers the six bound boxes whether or not they have lost the focus. The codes are not included:
// the record editor has CajaCodigo take those separately when it saves or closes.
void ctrDpdoi::Recoger() { Vinculo::Recoger(kCampos, this, objDpdoi(), objDeclarado().Modificado); }
