// The returns window: the list of returns, its selection into the current
// return and the header boxes.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "library/data/Conversiones.h"
#include "program/returns/CamposCabecera.h"
#include "program/returns/Modelos.h"
#include "program/returns/SecuenciaPropuesta.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/returns/frmDeclaraciones_718.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "program/shell/controles/SeleccionLista.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/fallos/Relanzar.h"
#include "program/shell/principal/ListasImagenes.h"
#include "program/shell/seleccion/RutasPorDefecto.h"
#include "program/shell/seleccion/cSelFichero.h"

using Kendrum::Valor;

namespace {

// The list's columns: key and width in twips. Column 1 holds the return's
// key, 9 its periodicity; both are hidden.
struct Columna {
  // Not read by the code below, which finds columns by their place in kColumnas.
  const char* clave;
  int ancho;
};
// The column constants count from zero, so the key is in 0 and the periodicity in 8. A width of 0
// makes InicializarLista hide the column, whose text can still be read back.
constexpr Columna kColumnas[] = {{"Clave", 0}, {"", 250},  {"ID", 1000}, {"", 1000}, {"", 1560},
                                 {"", 1580},   {"", 1000}, {"", 1000},   {"", 0},    {"", 0}};
constexpr int kColumnaID = 2, kColumnaEjercicio = 3, kColumnaPeriodo = 4, kColumnaTipo = 5,
              kColumnaDeclarados = 6, kColumnaAnterior = 7, kColumnaPeriodicidad = 8;

// Columns of TablaDeclaraciones.
constexpr int kTablaClave = 0, kTablaEjercicio = 1, kTablaComp = 2, kTablaSust = 3,
              kTablaDeclarados = 4, kTablaPeriodo = 5, kTablaPeriodicidad = 6, kTablaAnterior = 7,
              kTablaSecuencia = 8;

// A list's width and a control's edges in twips.
int Twips(int pixeles) { return pixeles * 15; }

QString TextoCB(Valor valor) { return Kendrum::CStr(CB(valor)); }

}  // namespace

// Lays out the columns and lines the headings and the frame up with them, all from kColumnas. It
// also empties the list, so it has to run before lines are added, and it sets anchoLista_, which
// MedirControles needs.
void frmDeclaraciones_718::InicializarLista() {
  ConLugarDelante(QStringLiteral("frmDeclaraciones_718.InicializarLista"), [this] {
    QTreeWidget* lista = Lista();
    lista->clear();
    lista->setColumnCount(static_cast<int>(std::size(kColumnas)));
    int ancho = 0;
    for (int c = 0; c < lista->columnCount(); ++c) {
      lista->setColumnWidth(c, Pixeles(kColumnas[c].ancho));
      lista->setColumnHidden(c, kColumnas[c].ancho == 0);
      // The hidden columns add their 4 twips too: 7390 + 10 * 4 gives 7430 for the list and 7480
      // for the frame.
      ancho += kColumnas[c].ancho + 4;
    }
    lista->resize(Pixeles(ancho), lista->height());
    anchoLista_ = ancho;
    // The headings follow the columns, each from the right edge of the last.
    struct Titulo {
      const char* etiqueta;
      const char* forma;
      int desplazamiento;
      int columna;
      int extra;
    };
    // With the list's left edge at X, the ID heading starts at X + 250 and is 1015 wide, so
    // Ejercicio starts at X + 1265. An offset of -10 makes a heading overlap the one before it by
    // 10 twips.
    const Titulo titulos[] = {{"lblID", "shpID", 0, kColumnaID, 15},
                              {"lblEjercicio", "shpEjercicio", 0, kColumnaEjercicio, 10},
                              {"lblPeriodo", "shpPeriodo", 0, kColumnaPeriodo, 0},
                              {"lblTipo", "shpTipo", 0, kColumnaTipo, 0},
                              {"lblDeclarados", "shpDeclarados", -10, kColumnaDeclarados, 30},
                              {"lblCodInt", "shpCodInt", -10, kColumnaAnterior, 0}};
    int izquierda = Twips(lista->x()) + kColumnas[1].ancho;
    for (const Titulo& t : titulos) {
      izquierda += t.desplazamiento;
      const int anchoTitulo = kColumnas[t.columna].ancho + t.extra;
      for (const char* nombre : {t.etiqueta, t.forma}) {
        QWidget* control = Control(nombre);
        control->setGeometry(Pixeles(izquierda), control->y(), Pixeles(anchoTitulo),
                             control->height());
      }
      izquierda += anchoTitulo;
    }
    QWidget* marco = Control("shpMarco1_3");
    marco->resize(Pixeles(ancho + 50), marco->height());
  });
}

// Needs anchoLista_ from InicializarLista: 7430 + 230 gives 7660 twips.
void frmDeclaraciones_718::MedirControles() { AnchoListaAmpliada = anchoLista_ + 230; }

// Eleven rows or more take the wider list; ten or fewer go back to the plain layout through
// InicializarLista, which empties the list. Lines are therefore added after this call. Without a
// table the width stays as it was.
void frmDeclaraciones_718::AjustarAnchoLista() {
  const Valor& tabla = objListaDeclaraciones().BufferDeclaraciones;
  if (!tabla.EsMatriz()) return;
  if (tabla.matriz().UBound(2) > 10) {
    // The vertical scroll bar needs room beside the columns.
    Lista()->resize(Pixeles(AnchoListaAmpliada), Lista()->height());
    QWidget* marco = Control("shpMarco1_3");
    marco->resize(Control("fraLista")->width() - Pixeles(110), marco->height());
  } else {
    InicializarLista();
  }
}

// Reloads the table, adds a line for each row and makes one current: the return that was current
// if its key is still there, otherwise the first. Without a table the list stays empty and
// InicializarNueva sets up the current return.
void frmDeclaraciones_718::RellenarListaDeclaraciones() {
  ConLugarDelante(QStringLiteral("frmDeclaraciones_718.RellenarListaDeclaraciones"), [this] {
    cListaDeclaraciones& decl = objListaDeclaraciones();
    decl.RellenarDeclaraciones();
    QTreeWidget* lista = Lista();
    lista->clear();
    AjustarAnchoLista();
    if (!decl.BufferDeclaraciones.EsMatriz()) {
      decl.InicializarNueva();
      return;
    }
    const Kendrum::Matriz& tabla = decl.BufferDeclaraciones.matriz();
    int seleccion = 0;
    for (int fila = 1; fila <= tabla.UBound(2); ++fila) {
      auto* linea = new QTreeWidgetItem(lista);
      const QString clave = Kendrum::CStr(tabla(kTablaClave, fila));
      const QString comp = Kendrum::CStr(tabla(kTablaComp, fila));
      const QString sust = Kendrum::CStr(tabla(kTablaSust, fila));
      linea->setText(0, clave);
      linea->setText(1, clave);
      linea->setIcon(1, ilsMDI16(10));
      linea->setText(kColumnaID, Kendrum::CStr(tabla(kTablaSecuencia, fila)));
      linea->setText(kColumnaEjercicio, Kendrum::CStr(tabla(kTablaEjercicio, fila)));
      // The number alone does not tell a month from a quarter, so the name also needs the
      // periodicity.
      linea->setText(kColumnaPeriodo,
                     Kendrum::CStr(NombrePeriodo(Kendrum::CInt(tabla(kTablaPeriodo, fila)),
                                                 Kendrum::CInt(tabla(kTablaPeriodicidad, fila)))));
      // C wins should a row carry both marks; a row with neither shows no type.
      linea->setText(kColumnaTipo, comp == u"C"   ? NombreTipoDecl(comp)
                                   : sust == u"S" ? NombreTipoDecl(sust)
                                                  : QString());
      linea->setText(kColumnaDeclarados, TextoCB(tabla(kTablaDeclarados, fila)));
      linea->setText(kColumnaAnterior, TextoCB(tabla(kTablaAnterior, fila)));
      linea->setText(kColumnaPeriodicidad, Kendrum::CStr(tabla(kTablaPeriodicidad, fila)));
      // Compared while CodDecla still holds the earlier return; CargarDeclaracionSeleccionada
      // overwrites it at the end.
      if (decl.CodDecla != 0 && clave.toInt() == decl.CodDecla) seleccion = fila;
    }
    // The window selects a line: no choice of the user's.
    rellenando_ = true;
    // Lowers the flag however the block is left, an exception included. Left up, later clicks
    // would no longer change the file offered.
    const struct Fin {
      bool& bandera;
      ~Fin() { bandera = false; }
    } fin{rellenando_};
    if (seleccion > 0)
      SeleccionarElemento(lista, seleccion);
    else
      SeleccionarPrimero(lista);
    if (lista->currentItem()) lista->scrollToItem(lista->currentItem());
    CargarDeclaracionSeleccionada();
  });
}

int32_t frmDeclaraciones_718::ClaveSeleccionada() const {
  const QTreeWidgetItem* linea = Lista()->currentItem();
  return linea ? Kendrum::CLng(Valor(linea->text(0))) : 0;
}

// Rebuilds the current return from the texts of the current line, not from the table. A change to
// how RellenarListaDeclaraciones writes a column has to be matched here. With no current line the
// current return is left as it is.
void frmDeclaraciones_718::CargarDeclaracionSeleccionada() {
  const QTreeWidgetItem* linea = Lista()->currentItem();
  if (!linea) return;
  cListaDeclaraciones& decl = objListaDeclaraciones();
  decl.CodDecla = Kendrum::CLng(Valor(linea->text(0)));
  decl.Ejercicio = Kendrum::CLng(Valor(linea->text(kColumnaEjercicio)));
  decl.Periodo = NumeroPeriodo(linea->text(kColumnaPeriodo));
  // One text in the list becomes two marks in the return: C fills Complementaria and empties
  // Sustitutiva, S does the reverse, and another code empties both.
  const QString tipo = CodigoTipoDecl(linea->text(kColumnaTipo));
  decl.Complementaria = tipo == u"C" ? tipo : QString();
  decl.Sustitutiva = tipo == u"S" ? tipo : QString();
  decl.NoDeclarados = Kendrum::AEntero32(BC(Valor(linea->text(kColumnaDeclarados))));
  decl.Periodicidad = linea->text(kColumnaPeriodicidad);
  decl.DeclAnterior = Kendrum::AEntero32(BC(Valor(linea->text(kColumnaAnterior))));
  decl.SECDECI = Kendrum::CLng(Valor(linea->text(kColumnaID)));
}

// The line is loaded first, because the path offered is made from the year it puts in the current
// return.
void frmDeclaraciones_718::lsvDeclaraciones_ItemClick() {
  CargarDeclaracionSeleccionada();
  // The file offered first follows the user's choice of a line only, so
  // that opening or refilling the window leaves other windows' default.
  if (!rellenando_)
    objSelFichero().RutaPorDefecto = RutaPorDefectoDeclaracion(objListaDeclaraciones().Ejercicio);
  MostrarModo();
}

// Fills the header editor, then copies its texts to the header boxes of the results and details
// panels. The copy takes what the boxes show, so made before Vinculo::Mostrar it would carry over
// the previous texts.
void frmDeclaraciones_718::MostrarDatosDeclaracion() {
  const cListaDeclaraciones& decl = objListaDeclaraciones();
  const cDeclarante& declarante = objDeclarante();
  auto poner = [this](const char* caja, const QString& texto) {
    Control<QLineEdit>(caja)->setText(texto);
  };
  poner("txtNIF", declarante.NIF);
  poner("txtNombre", declarante.nombre);
  // The sequence number is written last: writing the year or the period
  // proposes one (SugerirSecuencia), which the return's own replaces.
  Vinculo::Mostrar(CamposCabecera::kCampos, decl, this);
  // The three lists run in parallel, so a new box needs the same position in each.
  const char* fuentes[] = {"txtNueEje", "txtPeriodo", "txtDeclAnt", "txtSECDECI", "txtTipo"};
  const char* resultados[] = {"txtResEje", "txtResPeriodo", "txtResDeclAnt", "txtResSECDECI",
                              "txtResTipo"};
  const char* detalles[] = {"txtDetEje", "txtDetPeriodo", "txtDetDeclAnt", "txtDetSECDECI",
                            "txtDetTipo"};
  for (size_t i = 0; i < std::size(fuentes); ++i) {
    poner(resultados[i], Control<QLineEdit>(fuentes[i])->text());
    poner(detalles[i], Control<QLineEdit>(fuentes[i])->text());
  }
}

// Modo must be set before the call. CodDeclaOrigen is taken first and so keeps the return current
// on entry, whatever the suggestion does to it. The boxes are filled last, with the return's own
// values.
void frmDeclaraciones_718::PrepararCabecera() {
  cListaDeclaraciones& decl = objListaDeclaraciones();
  CodDeclaOrigen = decl.CodDecla;
  if (decl.Modo == cListaDeclaraciones::kNueva)
    decl.SugerenciaNuevaDec(true);
  else if (decl.Modo == cListaDeclaraciones::kCopia)
    decl.SugerenciaNuevaDec(false);
  SugerirSecuencia();
  RefrescarModo();
  MostrarDatosDeclaracion();
}

// Works from the boxes, not from the current return, so a year or period not yet taken into it
// counts as well.
void frmDeclaraciones_718::SugerirSecuencia() {
  const int16_t propuesta = SecuenciaPropuesta(
      objListaDeclaraciones().BufferDeclaraciones, Control<QLineEdit>("txtNueEje")->text(),
      NumeroPeriodo(Control<QLineEdit>("txtPeriodo")->text()));
  Control<QLineEdit>("txtSECDECI")->setText(QString::number(propuesta));
}

// In the three editing modes the editor is only moved, to the middle of its frame: a frame at 10,
// 700 wide, puts an editor 500 wide at 10 + 200 / 2 = 110. Modes other than these and the query
// leave both the list and the editor alone.
void frmDeclaraciones_718::ColocarMarcoNueva() {
  const int32_t modo = objListaDeclaraciones().Modo;
  QWidget* nueva = Control("frmNue");
  if (modo == cListaDeclaraciones::kNueva || modo == cListaDeclaraciones::kEdicion ||
      modo == cListaDeclaraciones::kCopia) {
    const QWidget* marco = Control("shpMarco1_2");
    nueva->move(marco->x() + (marco->width() - nueva->width()) / 2, Control("fraLista")->y());
  } else if (modo == cListaDeclaraciones::kConsulta) {
    Control("fraLista")->show();
    nueva->hide();
  }
}

void frmDeclaraciones_718::RefrescarModo() {
  ColocarMarcoNueva();
  MostrarModo();
}

// An edit may already have reached the current return, so leaving the mode is not enough: loading
// the line again puts back the values the list still holds.
void frmDeclaraciones_718::CancelarEdicion() {
  objListaDeclaraciones().Modo = cListaDeclaraciones::kConsulta;
  CargarDeclaracionSeleccionada();
  MostrarModo();
  EnfocarLista();
}
