/*
 * Builds the invoice-detail tab from a control table and keeps its boxes in step with the shared
 * objDeclarado() through a binding table. Typed text reaches the record when a box loses the focus
 * or when Recoger takes all the bound boxes. The book and the operation key go another way,
 * through SelValorLista, whether typed or picked from a list. A new book is first written to the
 * record, then its own-data editor is asked for through Mostrar, and only after that does the
 * book's box change; a fault in between restores the old book.
 */
#include "program/records/ctrDatosPro.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "program/records/CajaCodigo.h"
#include "program/records/ClavesOperacion.h"
#include "program/records/DescripcionCodigo.h"
#include "program/records/FocoCajas.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/cDpfe.h"
#include "program/records/cDpfr.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/SoloLectura.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/controles/Vinculo.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/listas/ElementosLista.h"
#include "program/shell/listas/frmContenedorLista_718.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/Hijo.h"

namespace {

using Disposicion::Tipo;

constexpr int kAncho = 10200;  // twips
constexpr int kAlto = 2700;
constexpr int kAltoCaja = 315;
// Placed at 315, a description box ends at 915, just above the next row of labels at 945.
constexpr int kAltoDescripcion = 600;
// Five amount boxes of equal width across the tab.
constexpr int kAnchoImporte = 1920;
// Leaves 105 twips between boxes: the fifth starts at 60 + 4 * 2025 = 8160 and ends at 10080,
// within the 10200 of the tab.
constexpr int kPasoImporte = 2025;

// In tab order; each label stands over its box, two lines high where a
// Basque caption may need them.
constexpr Disposicion::Control kControles[] = {
    {"lblClaveLibro", Tipo::Etiqueta, 60, 60, 4260, 255, 356},
    {"lblClaveOpe", Tipo::Etiqueta, 4440, 60, 5700, 255, 357},
    {"txtCDTL", Tipo::Texto, 60, 315, 420, kAltoCaja, 0, 2},
    {"picLibro", Tipo::Selector, 500, 315, 300, kAltoCaja},
    {"txtCDO", Tipo::Texto, 4440, 315, 420, kAltoCaja, 0, 2},
    {"picOpe", Tipo::Selector, 4880, 315, 300, kAltoCaja},
    {"lblFechaExp", Tipo::Etiqueta, 60, 945, 1500, 420, 358},
    {"txtFechaExp", Tipo::Fecha, 60, 1380, 1500, kAltoCaja},
    {"lblFechaOpe", Tipo::Etiqueta, 1680, 945, 1500, 420, 359},
    {"txtFechaOpe", Tipo::Fecha, 1680, 1380, 1500, kAltoCaja},
    {"lblIDFac", Tipo::Etiqueta, 3300, 945, 4020, 420, 360},
    {"txtIDFac", Tipo::Texto, 3300, 1380, 4020, kAltoCaja, 0, 40},
    {"lblNumReg", Tipo::Etiqueta, 7440, 945, 2700, 420, 361},
    {"txtNumReg", Tipo::Texto, 7440, 1380, 2700, kAltoCaja, 0, 18},
    {"lblbaseImp", Tipo::Etiqueta, 60, 1755, kAnchoImporte, 480, 363},
    {"cnuBaseImp", Tipo::Numero, 60, 2250, kAnchoImporte, kAltoCaja},
    {"lblTipoImp", Tipo::Etiqueta, 60 + kPasoImporte, 1755, kAnchoImporte, 480, 362},
    {"cnuTipoImp", Tipo::Numero, 60 + kPasoImporte, 2250, kAnchoImporte, kAltoCaja},
    {"lblCuota", Tipo::Etiqueta, 60 + 2 * kPasoImporte, 1755, kAnchoImporte, 480, 364},
    {"cnuCuota", Tipo::Numero, 60 + 2 * kPasoImporte, 2250, kAnchoImporte, kAltoCaja},
    {"lblImpTotal", Tipo::Etiqueta, 60 + 3 * kPasoImporte, 1755, kAnchoImporte, 480, 365},
    {"cnuImpFac", Tipo::Numero, 60 + 3 * kPasoImporte, 2250, kAnchoImporte, kAltoCaja},
    {"lblBaseImpCoste", Tipo::Etiqueta, 60 + 4 * kPasoImporte, 1755, kAnchoImporte, 480, 366},
    {"cnuBaseimpCoste", Tipo::Numero, 60 + 4 * kPasoImporte, 2250, kAnchoImporte, kAltoCaja},
};

// The boxes the user types in, bound to objDeclarado(). The amounts are read
// in the user's regional format and compared as the record holds them.
using Vinculo::Lectura;
using Vinculo::Numero;
// The record takes the rate as a float and the other amounts as doubles, hence Real32 for the rate
// alone: 5.2 as a double differs from 5.2 kept as a float, and an exact comparison would see a
// change where the user made none.
constexpr Vinculo::Campo<cDeclarado> kCampos[] = {
    {"txtFechaExp", Vinculo::Fecha<cDeclarado>{&cDeclarado::FDE}},
    {"txtFechaOpe", Vinculo::Fecha<cDeclarado>{&cDeclarado::FDO}},
    {"txtIDFac", Vinculo::Texto<cDeclarado>{&cDeclarado::IDFACTURA}},
    {"txtNumReg", Vinculo::Texto<cDeclarado>{&cDeclarado::NODEREG}},
    {"cnuBaseImp", Numero<cDeclarado>{[](const cDeclarado& d) { return d.BIMP(); },
                                      [](cDeclarado& d, double v) { d.setBIMP(v); },
                                      {},
                                      Lectura::Regional,
                                      Vinculo::Igualdad::Exacta}},
    {"cnuTipoImp",
     Numero<cDeclarado>{[](const cDeclarado& d) { return double(d.TIPOIMP()); },
                        [](cDeclarado& d, double v) { d.setTIPOIMP(static_cast<float>(v)); },
                        {3, 2, false},
                        Lectura::Regional,
                        Vinculo::Igualdad::Real32}},
    {"cnuCuota", Numero<cDeclarado>{[](const cDeclarado& d) { return d.CUOTA(); },
                                    [](cDeclarado& d, double v) { d.setCUOTA(v); },
                                    {},
                                    Lectura::Regional,
                                    Vinculo::Igualdad::Exacta}},
    {"cnuImpFac", Numero<cDeclarado>{[](const cDeclarado& d) { return d.IMPTF(); },
                                     [](cDeclarado& d, double v) { d.setIMPTF(v); },
                                     {},
                                     Lectura::Regional,
                                     Vinculo::Igualdad::Exacta}},
    {"cnuBaseimpCoste", Numero<cDeclarado>{[](const cDeclarado& d) { return d.BASEIMPCOSTE(); },
                                           [](cDeclarado& d, double v) { d.setBASEIMPCOSTE(v); },
                                           {},
                                           Lectura::Regional,
                                           Vinculo::Igualdad::Exacta}},
};

QString Formulario() { return QStringLiteral("ctrDatosPro"); }

// Makes one of the two description boxes, which are not in kControles. A long text wraps inside
// the box; with both scroll bars off, what exceeds its height stays out of sight.
QPlainTextEdit* Descripcion(QWidget* padre, const char* nombre, const QRect& lugar) {
  auto* caja = new QPlainTextEdit(padre);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->setGeometry(lugar);
  MostrarSoloLectura(caja);
  caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  caja->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return caja;
}

// The size test is needed because contains() is true for an empty text and for the whole pair:
// against "EF", "E" passes, while "" and "EF" do not.
bool EsLibro(const QString& libro, const char* pareja) {
  return libro.size() == 1 && QLatin1String(pareja).contains(libro);
}

}  // namespace

// The order counts: the controls are created before they are fetched by name, and the members are
// set before InicializarControles and PresentarDatos use them.
ctrDatosPro::ctrDatosPro(QWidget* contenedor) : QWidget(contenedor) {
  setFixedSize(Pixeles(kAncho), Pixeles(kAlto));
  Disposicion::Crear(this, kControles);
  // T comes from the member passed, so each control is fetched as the type its pointer declares.
  // The names must match those in kControles.
  const auto hijo = [this]<class T>(T*& miembro, const char* nombre) {
    miembro = Hijo<T>(this, nombre);
  };
  hijo(txtCDTL_, "txtCDTL");
  hijo(txtCDO_, "txtCDO");
  hijo(txtIDFac_, "txtIDFac");
  hijo(txtNumReg_, "txtNumReg");
  hijo(picLibro_, "picLibro");
  hijo(picOpe_, "picOpe");
  hijo(txtFechaExp_, "txtFechaExp");
  hijo(txtFechaOpe_, "txtFechaOpe");
  hijo(cnuBaseImp_, "cnuBaseImp");
  hijo(cnuTipoImp_, "cnuTipoImp");
  hijo(cnuCuota_, "cnuCuota");
  hijo(cnuImpFac_, "cnuImpFac");
  hijo(cnuBaseimpCoste_, "cnuBaseimpCoste");
  txtDesLibro_ =
      Descripcion(this, "txtDesLibro", RectanguloTwips(840, 315, 3480, kAltoDescripcion));
  txtDesOpe_ = Descripcion(this, "txtDesOpe", RectanguloTwips(5220, 315, 4920, kAltoDescripcion));
  // A code typed into a code box counts as chosen from its list.
  const auto elegir = [this](QTreeWidget* lista) { SelValorLista(lista); };
  new CajaCodigo(txtCDTL_, QStringLiteral("Libro"), elegir);
  new CajaCodigo(txtCDO_, QStringLiteral("Ope"), elegir);
  picLibro_->Servir(txtCDTL_);
  picOpe_->Servir(txtCDO_);
  for (QLabel* etiqueta : findChildren<QLabel*>()) {
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    etiqueta->setWordWrap(true);
  }
  Vinculo::Preparar(kCampos, this);
  // The two code boxes are left out on purpose: their codes go through CajaCodigo to
  // SelValorLista, since a new book or key has effects beyond its own field.
  for (QWidget* caja : std::initializer_list<QWidget*>{txtIDFac_, txtNumReg_, txtFechaExp_,
                                                       txtFechaOpe_, cnuBaseImp_, cnuTipoImp_,
                                                       cnuCuota_, cnuImpFac_, cnuBaseimpCoste_})
    caja->installEventFilter(this);
  connect(picLibro_, &BotonLista::clicked, this, [this] {
    Atender("picLibro_Click", [this] { AbrirLista(picLibro_, QStringLiteral("Libro"), txtCDTL_); });
  });
  connect(picOpe_, &BotonLista::clicked, this, [this] {
    Atender("picOpe_Click", [this] { AbrirLista(picOpe_, QStringLiteral("Ope"), txtCDO_); });
  });
  AplicarEstilo(this);

  AñadirCaptions();
  InicializarControles();
  PresentarDatos();
}

// Runs the body of an event through AtenderEvento under a place name made of the form and the
// event, such as "ctrDatosPro.picOpe_Click".
template <class F>
void ctrDatosPro::Atender(const char* evento, F&& cuerpo) {
  AtenderEvento(Formulario(), Formulario() + u'.' + QLatin1String(evento), std::forward<F>(cuerpo));
}

void ctrDatosPro::AñadirCaptions() { Disposicion::PonerRotulos(this, kControles); }

// Acts on the shared models as well as on the controls, so it must run after the record has its
// new book or key. With book R and a key outside the cash criterion, objDpfr() is left with FMP 0,
// the text "0" for the amount paid, and both MP and MP_CC empty. Books other than E, F, R and S
// clear nothing.
void ctrDatosPro::InicializarControles() {
  txtFechaExp_->PonerIdioma();
  txtFechaOpe_->PonerIdioma();
  for (CajaNum* caja : findChildren<CajaNum*>()) caja->setAppearance(0);
  // Collection and payment data belong only to the cash-criterion keys.
  const cDeclarado& d = objDeclarado();
  if (ClaveConCobroPago(d.CDO)) return;
  if (EsLibro(d.CDTL, "EF"))
    objDpfe().InicializarCobro();
  else if (EsLibro(d.CDTL, "RS"))
    objDpfr().InicializarPago();
}

// Copies from the record to the boxes and writes nothing back. The codes are not in kCampos, so
// they are set here with their descriptions; the text put in txtCDTL_ is also what
// MostrarDatosPropios later takes for the book on show.
void ctrDatosPro::PresentarDatos() {
  const cDeclarado& d = objDeclarado();
  Vinculo::Mostrar(kCampos, d, this);
  txtCDO_->setText(d.CDO);
  txtDesOpe_->setPlainText(DescripcionCodigo(QStringLiteral("Ope"), d.CDO));
  txtCDTL_->setText(d.CDTL);
  txtDesLibro_->setPlainText(DescripcionCodigo(QStringLiteral("LIBRO"), d.CDTL));
}

// Takes the bound boxes at once, without waiting for one to lose the focus. The two codes need no
// taking, as SelValorLista writes them to the record when they are chosen.
void ctrDatosPro::Recoger() {
  Vinculo::Recoger(kCampos, this, objDeclarado(), objDeclarado().Modificado);
}

// With the Tab reason a QLineEdit selects its text on entry, so that typing replaces the code.
void ctrDatosPro::ponerfoco() { txtCDTL_->setFocus(Qt::TabFocusReason); }

// Date boxes are not selected on entry, but their text is taken on leaving like that of the
// others. The filter runs before the box handles the event, and the base class's result lets the
// event go on to it.
bool ctrDatosPro::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QWidget*>(objeto);
  if (EntraEnLaCaja(evento) && !qobject_cast<CajaFecha*>(caja))
    SeleccionarAlEntrar(caja);
  else if (SaleDeLaCaja(evento))
    Atender("LostFocus",
            [caja] { Vinculo::Tomar(kCampos, caja, objDeclarado(), objDeclarado().Modificado); });
  return QWidget::eventFilter(objeto, evento);
}

// Opens the list under the button's lower left corner. The choice comes back later through
// SelValorLista, which tells the lists apart by their Tag and not by the box.
void ctrDatosPro::AbrirLista(BotonLista* boton, const QString& clave, QLineEdit* caja) {
  frmContenedorLista_718::Mostrar(this, boton->mapToGlobal(QPoint(0, boton->height())), clave,
                                  clave, 5000, 250, 1500, caja->text(),
                                  [this](QTreeWidget* lista) { SelValorLista(lista); });
}

void ctrDatosPro::SelValorLista(QTreeWidget* lsvLista) {
  Atender("SelValorLista", [this, lsvLista] {
    cDeclarado& d = objDeclarado();
    d.Modificado = true;
    const QTreeWidgetItem* elegido = lsvLista->currentItem();
    if (!elegido) return;
    // In capitals, because the lists are opened as "Libro" and "Ope" and compared below as LIBRO
    // and OPE.
    const QString clave = Tag(lsvLista).toUpper();
    const QString codigo = CodigoElemento(elegido);
    if (clave == u"LIBRO" && codigo != d.CDTL) {
      const QString anterior = d.CDTL;
      const QString descripcionAnterior = txtDesLibro_->toPlainText();
      d.CDTL = codigo;
      txtDesLibro_->setPlainText(elegido->text(0).toUpper());
      try {
        MostrarDatosPropios();
      } catch (...) {
        // Without the new book's editor the record keeps its book.
        d.CDTL = anterior;
        txtDesLibro_->setPlainText(descripcionAnterior);
        // Passed on to AtenderEvento. It also skips the lines below, so no collection or payment
        // data is cleared for a book that was not taken.
        throw;
      }
      txtCDTL_->setText(d.CDTL);
      InicializarControles();
    } else if (clave == u"OPE" && codigo != d.CDO) {
      // No editor depends on the operation key, so there is nothing to undo here; only the
      // collection or payment data may have to be cleared.
      d.CDO = codigo;
      txtCDO_->setText(codigo.toUpper());
      txtDesOpe_->setPlainText(elegido->text(0).toUpper());
      InicializarControles();
    }
  });
}

void ctrDatosPro::MostrarDatosPropios() {
  const QString nuevo = objDeclarado().CDTL;
  const QString anterior = txtCDTL_->text();
  int32_t indice = -1;
  if (nuevo == u"U")
    indice = 3;
  else if (EsLibro(nuevo, "IJ") && !EsLibro(anterior, "IJ"))
    indice = 2;
  else if (EsLibro(nuevo, "RS") && !EsLibro(anterior, "RS"))
    indice = 0;
  else if (EsLibro(nuevo, "EF") && !EsLibro(anterior, "EF"))
    indice = 1;
  // Mostrar is empty until the record editor sets it, and calling an empty std::function throws.
  if (indice >= 0 && Mostrar) Mostrar(indice);
}
