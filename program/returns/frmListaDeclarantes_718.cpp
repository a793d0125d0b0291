/*
 * Builds a list window over the shared declarant model and acts on the chosen row: it opens that
 * declarant in frmDeclaraciones_718, or asks and then deletes it, according to AbrirBorrar. The
 * constructor lays out the controls, measures them, fills the list and sets the buttons, in that
 * order, because the widened sizes come from the designed ones. A double click, Aceptar and Enter
 * all end in EjecutarOpcion(0), which passes the row's key on through the model's CODDEC. CODDEC
 * also works the other way: a key left there picks the row to select at the next fill. A fault for
 * a declarant already deleted goes through AlEliminarse to FilaEliminada, which reloads the list.
 */
#include "program/returns/frmListaDeclarantes_718.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "library/store/LectorDeclarantes.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/TablaDeclarantes.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/SeleccionLista.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/CursorEspera.h"
#include "program/shell/dialogos/frmMsgBox_718.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/ListasImagenes.h"
#include "program/shell/ventanas/Disposicion.h"
#include "program/shell/ventanas/Hijo.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "program/shell/ventanas/TeclasTrabajo.h"

VERTALO_REGISTRAR_VENTANA(frmListaDeclarantes_718, "frmListaDeclarantes_718")

namespace {

const QString kVentana = QStringLiteral("frmListaDeclarantes_718");

using Disposicion::Tipo;
// The headings and the list are placed by InicializarLista.
constexpr Disposicion::Control kControles[] = {
    {"lblTitDeclte", Tipo::Etiqueta, 840, 270, 5400, 300},
    {"shpLista", Tipo::Forma, 0, 0, 0, 0},
    {"shpMarco1_ID", Tipo::Forma, 0, 0, 0, 0},
    {"shpMarco1_Nombre", Tipo::Forma, 0, 0, 0, 0},
    {"lblNumero", Tipo::Etiqueta, 0, 0, 0, 0},
    {"lblNombre", Tipo::Etiqueta, 0, 0, 0, 0},
    {"lsvDeclarantes", Tipo::Vista, 0, 0, 0, 0},
    {"cmdAceptar", Tipo::Boton, 3960, 4260, 1440, 390, 106},
    {"cmdCancelar", Tipo::Boton, 5520, 4260, 1440, 390, 107},
};
constexpr int kAncho = 7200;
constexpr int kAlto = 4860;

// The designed layout, in twips: the list's left and top, its height (nine
// rows), and the headings' top and height.
constexpr int kIzquierda = 240;
constexpr int kArribaLista = 1200;
constexpr int kAltoLista = 2820;
// 870 + 315 = 1185, exactly the outline's top (kArribaLista - 15), so the headings sit on the
// frame with no gap. Change these values together.
constexpr int kArribaTitulos = 870;
constexpr int kAltoTitulos = 315;
// Column widths: key (hidden), picture, tax number, name.
constexpr int kColumnas[] = {0, 250, 1800, 4390};
// Above this many rows the list shows its vertical scroll bar.
constexpr int kFilasVisibles = 9;
// In twips, how far left the tagged controls move when the list widens, so that the extra width is
// shared between both sides: of the 230 added to the list, 125 go to the left and 105 to the
// right.
constexpr int kDesplazamiento = 125;

// Tag carried by the controls that must move together when the list widens; AjustarAnchoLista
// finds them by it.
const QString kEtiquetaLista = QStringLiteral("Lista");

QString Lugar(const char* procedimiento) {
  return QStringLiteral("frmListaDeclarantes_718T.") + QLatin1String(procedimiento);
}

void Colocar(QWidget* control, int izquierda, int arriba, int ancho, int alto) {
  control->setGeometry(RectanguloTwips(izquierda, arriba, ancho, alto));
}

void CambiarAncho(QWidget* control, int ancho) {
  control->resize(Pixeles(ancho), control->height());
}

}  // namespace

frmListaDeclarantes_718::frmListaDeclarantes_718(QWidget* padre) : VentanaMDI(padre) {
  AtenderEvento(kVentana, Lugar("Form_Load"), [this] {
    Disposicion::Crear(this, kControles);
    resize(Pixeles(kAncho), Pixeles(kAlto));
    imgDeclarantes_ = new QLabel(this);
    imgDeclarantes_->setObjectName(QStringLiteral("imgDeclarantes"));
    Colocar(imgDeclarantes_, 240, 150, 480, 480);
    lsvDeclarantes_ = Hijo<QTreeView>(this, "lsvDeclarantes");
    shpLista_ = Hijo<QWidget>(this, "shpLista");
    shpMarco1_ID_ = Hijo<QWidget>(this, "shpMarco1_ID");
    shpMarco1_Nombre_ = Hijo<QWidget>(this, "shpMarco1_Nombre");
    lblNumero_ = Hijo<QLabel>(this, "lblNumero");
    lblNombre_ = Hijo<QLabel>(this, "lblNombre");
    cmdAceptar_ = Hijo<QPushButton>(this, "cmdAceptar");
    tabla_ = new TablaDeclarantes(this);
    lsvDeclarantes_->setModel(tabla_);
    lsvDeclarantes_->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvDeclarantes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvDeclarantes_->setRootIsDecorated(false);
    lsvDeclarantes_->setIndentation(0);
    lsvDeclarantes_->setUniformRowHeights(true);
    lsvDeclarantes_->setHeaderHidden(true);
    lsvDeclarantes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lsvDeclarantes_->setIconSize(QSize(16, 16));
    // A control placed with the list but left out of this group would stay behind when
    // AjustarAnchoLista shifts the rest.
    for (QWidget* control : std::initializer_list<QWidget*>{
             lsvDeclarantes_, shpLista_, shpMarco1_ID_, shpMarco1_Nombre_, lblNumero_, lblNombre_})
      PonerTag(control, kEtiquetaLista);
    // A QLabel has no clicked signal, so eventFilter turns a mouse release on either label into a
    // sort.
    for (QLabel* titulo : {lblNumero_, lblNombre_}) {
      titulo->setCursor(Qt::PointingHandCursor);
      titulo->installEventFilter(this);
    }
    // Lets eventFilter take Space and Enter before the view handles them itself.
    lsvDeclarantes_->installEventFilter(this);
    connect(lsvDeclarantes_, &QAbstractItemView::clicked, this, [this] {
      AtenderEvento(kVentana, Lugar("lsvDeclarantes_Click"), [this] { PresentaBotones(); });
    });
    connect(lsvDeclarantes_, &QAbstractItemView::doubleClicked, this, [this] {
      // Unlike the single click, which only refreshes the buttons, this reads or deletes the
      // declarant, so it also needs the handler for one that has been deleted meanwhile.
      AtenderEvento(
          kVentana, Lugar("lsvDeclarantes_DblClick"), [this] { EjecutarOpcion(0); },
          AlEliminarse("lsvDeclarantes_DblClick"));
    });
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] {
      AtenderEvento(
          kVentana, Lugar("cmdAceptar_Click"), [this] { EjecutarOpcion(0); },
          AlEliminarse("cmdAceptar_Click"));
    });
    SalidaConEsc(Hijo<QPushButton>(this, "cmdCancelar"));
    connect(Hijo<QPushButton>(this, "cmdCancelar"), &QPushButton::clicked, this, [this] {
      AtenderEvento(kVentana, Lugar("cmdCancelar_Click"), [this] { EjecutarOpcion(1); });
    });

    // No declarant counts as open while the list is shown; EjecutarOpcion sets kAbierto once one
    // is chosen.
    objDeclarante().Modo = cDeclarante::kNinguno;
    AñadirCaptions();
    InicializarLista();
    // Must run after InicializarLista has given the designed sizes and before RellenarLista, which
    // may widen the controls; measured later, the extra width would be added twice.
    MedirControles();
    RellenarLista();
    PresentaBotones();
    AplicarEstilo(this);
  });
}

void frmListaDeclarantes_718::AñadirCaptions() {
  setWindowTitle(Texto(185));
  Disposicion::PonerRotulos(this, kControles);
  // Only the label changes when deleting; the window's title is text 185 in both cases.
  Hijo<QLabel>(this, "lblTitDeclte")->setText(Texto(objDeclarante().AbrirBorrar == 1 ? 188 : 185));
  lblNombre_->setText(u' ' + Texto(186));
  lblNumero_->setText(u' ' + Texto(187));
}

void frmListaDeclarantes_718::InicializarLista() {
  ConLugarYSalto(Lugar("InicializarLista"), [this] {
    // The view's own header is hidden, so these titles stay in the model and the two labels are
    // what the user sees. The array needs an entry for each of the model's columns.
    const QString titulos[] = {QStringLiteral("Clave"), QString(), Texto(187), Texto(189)};
    for (int i = 0; i < TablaDeclarantes::kColumnas; ++i)
      tabla_->setHeaderData(i, Qt::Horizontal, titulos[i]);
    // The widths add up to 0 + 250 + 1800 + 4390 = 6440 twips, so the list is 6465 wide and its
    // outline 6490, starting 15 further left.
    int suma = 0;
    for (int i = 0; i < 4; ++i) {
      lsvDeclarantes_->setColumnWidth(i, Pixeles(kColumnas[i]));
      suma += kColumnas[i];
    }
    // The key stays in the model though it is not shown: EjecutarOpcion reads it from the row
    // through Clave.
    lsvDeclarantes_->setColumnHidden(0, true);
    Colocar(lsvDeclarantes_, kIzquierda, kArribaLista, suma + 25, kAltoLista);
    Colocar(shpLista_, kIzquierda - 15, kArribaLista - 15, suma + 50, kAltoLista + 30);
    // The number heading starts after the picture column, at 240 + 250 = 490, and the name heading
    // at 490 + 1800 = 2290. Each label is inset 15 twips on every side of its frame so that the
    // frame's edge stays visible.
    const int numero = kIzquierda + kColumnas[1];
    const int nombre = numero + kColumnas[2];
    Colocar(shpMarco1_ID_, numero, kArribaTitulos, kColumnas[2], kAltoTitulos);
    Colocar(lblNumero_, numero + 15, kArribaTitulos + 15, kColumnas[2] - 30, kAltoTitulos - 30);
    Colocar(shpMarco1_Nombre_, nombre, kArribaTitulos, kColumnas[3], kAltoTitulos);
    Colocar(lblNombre_, nombre + 15, kArribaTitulos + 15, kColumnas[3] - 30, kAltoTitulos - 30);
    lsvDeclarantes_->setIconSize(QSize(16, 16));
  });
}

void frmListaDeclarantes_718::MedirControles() {
  // Widths are in pixels, and 15 twips make one pixel here; the results are kept in twips because
  // CambiarAncho converts them back.
  const auto ancho = [](const QWidget* control) { return control->width() * 15; };
  anchoLista_ = ancho(lsvDeclarantes_) + 230;
  anchoContorno_ = ancho(lsvDeclarantes_) + 250;
  anchoEtiqueta_ = ancho(lblNombre_) + 220;
  anchoMarco_ = ancho(shpMarco1_Nombre_) + 220;
}

void frmListaDeclarantes_718::RellenarLista() {
  ConLugarYSalto(Lugar("RellenarLista"), [this] {
    cDeclarante& d = objDeclarante();
    tabla_->Cargar(*d.LeerDeclarantes());
    const int filas = tabla_->rowCount();
    // With no rows there is nothing to select, and CODDEC keeps its value.
    if (filas == 0) return;
    AjustarAnchoLista(filas);
    // SeleccionarElemento counts from 1 while FilaDeClave counts from 0 and gives a negative for
    // an unknown key: a key found in row 4 selects element 5, and one no longer in the list falls
    // back to the first. CODDEC is then cleared, so the preselection serves only once.
    int elegido = 1;
    if (d.CODDEC != 0) {
      const int fila = tabla_->FilaDeClave(d.CODDEC);
      if (fila >= 0) elegido = fila + 1;
      d.CODDEC = 0;
    }
    SeleccionarElemento(lsvDeclarantes_, elegido);
    lsvDeclarantes_->scrollTo(lsvDeclarantes_->currentIndex());
  });
}

// Nine rows restore the designed places, ten widen the list. The widths are absolute, so setting
// them again does no harm, but the shift is relative: desplazados_ lets it happen once, until
// InicializarLista has put everything back and the flag is cleared. Without it, each refill of a
// long list would push the controls another 125 twips left.
void frmListaDeclarantes_718::AjustarAnchoLista(int filas) {
  if (filas <= kFilasVisibles) {
    desplazados_ = false;
    InicializarLista();
    return;
  }
  CambiarAncho(lsvDeclarantes_, anchoLista_);
  CambiarAncho(shpLista_, anchoContorno_);
  CambiarAncho(shpMarco1_Nombre_, anchoEtiqueta_);
  CambiarAncho(lblNombre_, anchoMarco_);
  if (desplazados_) return;
  desplazados_ = true;
  for (QWidget* control : findChildren<QWidget*>()) {
    if (Tag(control).toUpper() == kEtiquetaLista.toUpper())
      control->move(control->x() - Pixeles(kDesplazamiento), control->y());
  }
}

void frmListaDeclarantes_718::PresentaBotones() {
  ConLugarYSalto(Lugar("PresentaBotones"), [this] {
    // When there are rows but the current one is not selected, the button keeps the state it had.
    if (tabla_->rowCount() == 0)
      cmdAceptar_->setEnabled(false);
    else if (ActualSeleccionado())
      cmdAceptar_->setEnabled(true);
    imgDeclarantes_->setPixmap(ilsMDI32(objDeclarante().AbrirBorrar == 1 ? 6 : 1));
  });
}

void frmListaDeclarantes_718::EjecutarOpcion(int accion) {
  if (accion == 1) {
    Descargar();
    return;
  }
  const QModelIndex actual = lsvDeclarantes_->currentIndex();
  if (!actual.isValid()) return;
  cDeclarante& d = objDeclarante();
  // Neither InicializaDatos nor EliminarDeclarante takes a key, so the model must hold the chosen
  // one before either is called.
  d.CODDEC = tabla_->Clave(actual.row());
  if (d.AbrirBorrar == 0) {
    CursorEspera espera;
    d.Modo = cDeclarante::kAbierto;
    objListaDeclaraciones().Modo = cListaDeclaraciones::kConsulta;
    d.InicializaDatos();
    Cambiar(QStringLiteral("frmDeclaraciones_718"));
    return;
  }
  const QString pregunta =
      Texto(221) + u' ' + tabla_->Texto(actual.row(), TablaDeclarantes::kNif).trimmed() +
      QStringLiteral(" - ") + tabla_->Texto(actual.row(), TablaDeclarantes::kNombre).trimmed() +
      u' ' + Texto(222);
  // Only answer 0 goes on to delete; any other leaves the list as it is. The wait cursor is
  // created after the question, so it does not cover it.
  if (MostrarMensaje(pregunta, Texto(223), kMensajePregunta) != 0) return;
  CursorEspera espera;
  d.EliminarDeclarante();
  lsvDeclarantes_->setFocus();
  // The deleted key is no longer found, so the first row is normally selected; if that was the
  // last declarant, PresentaBotones disables Aceptar.
  RellenarLista();
  PresentaBotones();
}

void frmListaDeclarantes_718::Ordenar(TablaDeclarantes::Columna columna) {
  tabla_->Ordenar(columna);
  // Sorting can carry the current row out of the visible part, so it is scrolled back; with no
  // current row the position is left alone.
  if (const QModelIndex actual = lsvDeclarantes_->currentIndex(); actual.isValid())
    lsvDeclarantes_->scrollTo(actual);
}

// In a Qt view the current row and the selection are separate: a row can have the focus without
// being selected, and then Enter does nothing.
bool frmListaDeclarantes_718::ActualSeleccionado() const {
  const QModelIndex actual = lsvDeclarantes_->currentIndex();
  return actual.isValid() && lsvDeclarantes_->selectionModel()->isRowSelected(actual.row(), {});
}

void frmListaDeclarantes_718::Form_Activate() { lsvDeclarantes_->setFocus(); }

std::function<void(const Kendrum::Fallo&)> frmListaDeclarantes_718::AlEliminarse(
    const char* procedimiento) {
  // The place is built now and captured by value, so the returned handler does not depend on the
  // pointer passed in.
  return [this, lugar = Lugar(procedimiento)](const Kendrum::Fallo& f) { FilaEliminada(lugar, f); };
}

void frmListaDeclarantes_718::FilaEliminada(const QString& evento, const Kendrum::Fallo& fallo) {
  // The declarant chosen is gone: the list as it is now.
  cDeclarante& d = objDeclarante();
  // The shared model is reset first, and the message comes last, so that the list behind it no
  // longer offers the vanished declarant. The window stays open for another choice.
  d.Modo = cDeclarante::kNinguno;
  d.InicializaDatos();
  RellenarLista();
  PresentaBotones();
  lsvDeclarantes_->setFocus();
  InformarFilaEliminada(kVentana, evento, fallo, false);
}

void frmListaDeclarantes_718::CerrarConMarco() { EjecutarOpcion(1); }

bool frmListaDeclarantes_718::eventFilter(QObject* objeto, QEvent* evento) {
  const QString nombre = objeto->objectName();
  if (evento->type() == QEvent::MouseButtonRelease && nombre.startsWith(QStringLiteral("lbl"))) {
    const bool numero = nombre == QStringLiteral("lblNumero");
    AtenderEvento(kVentana, Lugar(numero ? "lblNumero_Click" : "lblNombre_Click"), [this, numero] {
      Ordenar(numero ? TablaDeclarantes::kNif : TablaDeclarantes::kNombre);
    });
    // The release is consumed here, so neither the label nor the base class sees it.
    return true;
  }
  // With an empty list the keys go on to the base class, since there is no row to act on.
  if (evento->type() == QEvent::KeyPress && objeto == lsvDeclarantes_ && tabla_->rowCount() > 0) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Space) {
      AtenderEvento(kVentana, Lugar("lsvDeclarantes_KeyPress"), [this] {
        const QModelIndex actual = lsvDeclarantes_->currentIndex();
        // Select, not Toggle: pressing Space again on a selected row leaves it selected.
        if (actual.isValid())
          lsvDeclarantes_->selectionModel()->select(
              actual, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        PresentaBotones();
      });
      return true;
    }
    // Key_Enter is the numeric keypad's key. Both are consumed even when no row is selected, so
    // the press goes no further.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      AtenderEvento(
          kVentana, Lugar("lsvDeclarantes_KeyPress"),
          [this] {
            if (ActualSeleccionado()) EjecutarOpcion(0);
          },
          AlEliminarse("lsvDeclarantes_KeyPress"));
      return true;
    }
  }
  return VentanaMDI::eventFilter(objeto, evento);
}
