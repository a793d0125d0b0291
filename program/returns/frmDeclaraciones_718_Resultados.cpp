// The returns window's results panel (totals per group of books) and details
// panel (counts per book and the ranges of the detail listing).
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPushButton>

#include "library/data/Conversiones.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/PeticionDetalles.h"
#include "program/returns/SalidaDeclaracion.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/returns/frmDeclaraciones_718.h"
#include "program/shell/actualizacion/FicherosPresentacion.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/NumeroRegional.h"
#include "program/shell/controles/Propiedades.h"
#include "program/shell/controles/SeleccionEntrada.h"
#include "program/shell/controles/SoloLectura.h"
#include "program/shell/dialogos/ConfirmarSobrescritura.h"
#include "program/shell/dialogos/DocumentoImpreso.h"
#include "program/shell/dialogos/ImpresoraPorDefecto.h"
#include "program/shell/dialogos/frmMsgBox_718.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/seleccion/RutasPorDefecto.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "program/shell/seleccion/frmSelFichero_718.h"
#include "program/shell/ventanas/Enganche.h"
#include "program/shell/ventanas/Hijo.h"

using Kendrum::Valor;

namespace {

const QString kCuenta = QStringLiteral("#,###,###,###,##0");
// Told when no range of the details panel asks for a record.
constexpr int kNadaQueGuardar = 805;
constexpr int kNadaQueImprimir = 806;
// The title of the details panel's messages.
constexpr int kTituloDetalles = 441;
// The PDF file offered for the results, named in the interface language.
constexpr int kPdfResultados = 842;
const QString kImporte = QStringLiteral("#,###,###,###,##0.00");

// What a display box shows for a number: empty for zero.
QString Mostrar(double numero, const QString& formato) {
  Valor texto(FormatoNumero(numero, formato));
  return numero == 0 ? QString() : Kendrum::CStr(CB(texto));
}

// The boxes are found by these joined names, so a section's suffix must match the end of its
// boxes' object names.
QString NombreCaja(const char* prefijo, const char* sufijo) {
  return QString::fromLatin1(prefijo) + QString::fromLatin1(sufijo);
}

}  // namespace

// The mode is set first because EnfocarPanel chooses the control to focus by it.
void frmDeclaraciones_718::cmdResultados_Click() {
  objListaDeclaraciones().Modo = cListaDeclaraciones::kResultados;
  RellenarResultados();
  MostrarDatosDeclaracion();
  MostrarModo();
  EnfocarPanel();
}

// The counts are filled in before the focus is placed: RellenarDetalles enables or disables the
// range boxes, and EnfocarPanel looks for the first enabled one.
void frmDeclaraciones_718::cmdDetalles_Click() {
  objListaDeclaraciones().Modo = cListaDeclaraciones::kDetalles;
  RellenarDetalles();
  MostrarDatosDeclaracion();
  MostrarModo();
  EnfocarPanel();
}

// Asks for the summary and spreads it over a grid of five groups by five values. Row and column
// number pick the box name, so row 0, column 1 goes to cnuFEBI. The order of the two name lists
// must therefore follow the order of the matrix.
void frmDeclaraciones_718::RellenarResultados() {
  cListaDeclaraciones& decl = objListaDeclaraciones();
  decl.ObtenerResumen();
  // ResumenRtados also serves the details panel, there with one dimension, so it is read only
  // after its own query has filled it.
  const Kendrum::Matriz& resumen = decl.ResumenRtados.matriz();
  const char* grupos[] = {"FE", "FR", "BI", "OI", "TOTAL"};
  const char* valores[] = {"ND", "BI", "CU", "BIC", "ITF"};
  for (int g = 0; g < 5; ++g) {
    for (int v = 0; v < 5; ++v) {
      // Column 0 is a count and is shown as it is; the others are divided, so 1234567 is shown as
      // an amount of 12345.67.
      const double numero = Kendrum::CDbl(resumen(g, v));
      // Amounts are stored in hundredths.
      const QString texto = v == 0 ? Mostrar(numero, kCuenta) : Mostrar(numero / 100, kImporte);
      Hijo<CajaNum>(this, QStringLiteral("cnu") + QString::fromLatin1(grupos[g]) +
                              QString::fromLatin1(valores[v]))
          ->setText(texto);
    }
  }
}

// Element 0 holds the overall count and element i + 1 the count of section i. A section without
// records has both range boxes disabled, so that no range can be typed for it.
void frmDeclaraciones_718::RellenarDetalles() {
  cListaDeclaraciones& decl = objListaDeclaraciones();
  decl.ObtenerDetalles();
  const Kendrum::Matriz& libros = decl.ResumenRtados.matriz();
  Hijo<CajaNum>(this, "cnuDetTotal")->setText(Mostrar(Kendrum::CDbl(libros(0)), kCuenta));
  for (size_t i = 0; i < PeticionDetalles::kSecciones.size(); ++i) {
    const char* sufijo = PeticionDetalles::kSecciones[i].sufijo;
    const double cuenta = Kendrum::CDbl(libros(static_cast<int>(i) + 1));
    Hijo<CajaNum>(this, NombreCaja("cnuDetTotal", sufijo))->setText(Mostrar(cuenta, kCuenta));
    for (const char* caja : {"cnuDetDe", "cnuDetA"})
      Hijo<CajaNum>(this, NombreCaja(caja, sufijo))->setEnabled(cuenta != 0);
  }
}

// In the details panel the first section with an enabled range box takes the focus. When every
// section is empty there is none, and the close button takes it. Modes without a panel leave the
// focus where it is.
void frmDeclaraciones_718::EnfocarPanel() {
  const int32_t modo = objListaDeclaraciones().Modo;
  if (modo == cListaDeclaraciones::kResultados) {
    Control("cmdImpResultados")->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (modo != cListaDeclaraciones::kDetalles) return;
  for (const PeticionDetalles::Seccion& seccion : PeticionDetalles::kSecciones) {
    auto* caja = Hijo<CajaNum>(this, NombreCaja("cnuDetDe", seccion.sufijo));
    if (caja->isEnabled()) {
      caja->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  Control("cmdCerrarDet")->setFocus(Qt::OtherFocusReason);
}

// To be called once, after the boxes exist: a second call would connect each box again and correct
// its range twice. The section and the end of the range are captured by value, since the loop
// variables are gone when the box loses the focus.
void frmDeclaraciones_718::ConectarRangos() {
  for (size_t i = 0; i < PeticionDetalles::kSecciones.size(); ++i) {
    for (const bool desde : {true, false}) {
      auto* caja = Hijo<CajaNum>(
          this, NombreCaja(desde ? "cnuDetDe" : "cnuDetA", PeticionDetalles::kSecciones[i].sufijo));
      const QString lugar = objectName() + u'.' + caja->objectName() + QStringLiteral("_LostFocus");
      SeleccionarTodoAlEntrar(caja);
      connect(caja, &CajaNum::LostFocus, this, [this, i, desde, lugar] {
        AtenderEvento(objectName(), lugar,
                      [this, i, desde] { CorregirRango(static_cast<int>(i), desde); });
      });
    }
  }
}

// Reads the section's numbers from the boxes as they stand, with no correction. The total's text
// goes along too, so that CorregirRango can copy it without formatting the number again.
PeticionDetalles::Rango frmDeclaraciones_718::LeerRango(int seccion) const {
  const char* sufijo = PeticionDetalles::kSecciones[seccion].sufijo;
  auto numero = [this, sufijo](const char* caja) {
    return static_cast<int64_t>(BC(Valor(Hijo<CajaNum>(this, NombreCaja(caja, sufijo))->text())));
  };
  return {numero("cnuDetTotal"), numero("cnuDetDe"), numero("cnuDetA"),
          Hijo<CajaNum>(this, NombreCaja("cnuDetTotal", sufijo))->text()};
}

// Corrects one section after one of its ends is left; desde tells which end. Only a box whose
// number changed is rewritten, so a valid entry keeps the text the user typed. The whole request
// is then rebuilt from the boxes.
void frmDeclaraciones_718::CorregirRango(int seccion, bool desde) {
  const PeticionDetalles::Rango antes = LeerRango(seccion);
  const PeticionDetalles::Rango despues = PeticionDetalles::Corregir(antes, desde);
  const char* sufijo = PeticionDetalles::kSecciones[seccion].sufijo;
  auto* de = Hijo<CajaNum>(this, NombreCaja("cnuDetDe", sufijo));
  auto* a = Hijo<CajaNum>(this, NombreCaja("cnuDetA", sufijo));
  // A corrected box takes the text of the box that bounds it, as shown there.
  if (despues.de != antes.de) de->setText(antes.textoTotal);
  // Has to follow the line above, since it may copy the text just put in the first box. With a
  // total of 50, a range corrected to 20 to 20 copies the first box, and one corrected to 20 to 50
  // copies the total.
  if (despues.a != antes.a) a->setText(despues.a == despues.de ? de->text() : antes.textoTotal);
  ConstruirPeticionDetalles();
}

// Reads every section again, so vBufferDetalles holds nothing from an earlier request.
void frmDeclaraciones_718::ConstruirPeticionDetalles() {
  // The size is written apart from kSecciones, which LeerRango indexes with the same number; a
  // change in the sections has to be made in both.
  std::array<PeticionDetalles::Rango, 7> rangos;
  for (size_t i = 0; i < rangos.size(); ++i) rangos[i] = LeerRango(static_cast<int>(i));
  vBufferDetalles = PeticionDetalles::Construir(rangos);
}

// Builds the request anew, so that it matches the boxes even if none has lost the focus since the
// last change. Printing and saving both pass through here, each with its own message, and go on
// only when it returns true.
bool frmDeclaraciones_718::HayDetallesPedidos(int idNada) {
  ConstruirPeticionDetalles();
  if (!PeticionDetalles::SinSecciones(vBufferDetalles)) return true;
  MostrarMensaje(Texto(idNada).arg(Texto(442), Texto(443)), Texto(kTituloDetalles), kMensajeFallo);
  return false;
}

void frmDeclaraciones_718::cmdImprimirDet_Click() {
  if (!HayDetallesPedidos(kNadaQueImprimir)) return;
  objListaDeclaraciones().Modo = cListaDeclaraciones::kListado;
  EjecutarAccion(kImprimirListado);
}

// Takes the request from vBufferDetalles, which cmdImprimirDet_Click has built through
// HayDetallesPedidos.
void frmDeclaraciones_718::ImprimirListado() {
  Enganche<SalidaDeclaracion>::Actual().ImprimirListadoDetalles(vBufferDetalles);
}

// Nothing is written if the request is empty, the file choice is cancelled or overwriting is
// refused. The default path is set before the dialog is created.
void frmDeclaraciones_718::cmdGrabarDet_Click() {
  if (!HayDetallesPedidos(kNadaQueGuardar)) return;
  objSelFichero().RutaPorDefecto = RutaPorDefectoDetalles();
  frmSelFichero_718 eleccion(this);
  eleccion.labelDescripcionRuta()->setText(Texto(294));
  eleccion.exec();
  if (objSelFichero().cancelar) return;
  // Serves the question and the final message only; GrabarDetalles is given the request without
  // the path.
  const QString ruta = objSelFichero().RutaFichero;
  if (!ConfirmarSobrescritura({ruta})) return;
  Enganche<SalidaDeclaracion>::Actual().GrabarDetalles(vBufferDetalles);
  MostrarMensaje(TextoFicherosGrabados({ruta}), Texto(kTituloDetalles), kMensajeAviso);
}

void frmDeclaraciones_718::ImprimirResultados() {
  ComandoImprimir(QPrinter::ScreenResolution, Texto(kPdfResultados), this,
                  [this](QPrinter& elegida) { ImprimirVentana(elegida); });
}

void frmDeclaraciones_718::ImprimirVentana(QPrinter& impresora) {
  // A widget painted straight onto a printer reaches it as one bitmap; the
  // window recorded first and replayed keeps its texts as texts. The page
  // shows the results, not the buttons that act on them.
  QPicture grabacion;
  const auto mostrarBotones = [this](bool visible) {
    for (const char* boton : {"cmdCerrarRtados", "cmdImpResultados", "cmdDeclarante"})
      Control(boton)->setVisible(visible);
  };
  mostrarBotones(false);
  {
    // The inner block ends the painter, which completes the recording before it is replayed.
    QPainter registro(&grabacion);
    render(&registro, QPoint(), QRegion(), QWidget::DrawChildren);
  }
  mostrarBotones(true);
  // The page takes the window's resolution, so that the texts scale with the
  // rest; the window as shown, scaled to the page.
  impresora.setResolution(logicalDpiY());
  // The size is copied but the recording is captured by reference, so the page has to be painted
  // before this method returns.
  const QSize ventana = size();
  ImprimirDocumento(impresora, [&grabacion, ventana](QPainter& pintor, QPagedPaintDevice& hoja) {
    const int resolucion = hoja.logicalDpiY();
    const QRect pagina = hoja.pageLayout().paintRectPixels(resolucion);
    // The smaller ratio keeps the whole window on the page in proportion. A window of 1040 by 470
    // on a page of 780 by 1100 gives 0.75 and 2.34; 0.75 is taken and the print measures 780 by
    // 352.5.
    const double escala = std::min(pagina.width() / static_cast<double>(ventana.width()),
                                   pagina.height() / static_cast<double>(ventana.height()));
    pintor.scale(escala, escala);
    pintor.drawPicture(0, 0, grabacion);
  });
}

// Picks boxes by name, in capitals so that case does not matter. The from and to boxes of the
// details panel stay open for typing, while the cnuDetTotal boxes are locked with the other
// totals.
void frmDeclaraciones_718::SoloLectura() {
  for (CajaNum* caja : findChildren<CajaNum*>()) {
    const QString nombre = caja->objectName().toUpper();
    if (!nombre.startsWith(u"CNU") || nombre.startsWith(u"CNUDETDE") ||
        nombre.startsWith(u"CNUDETA"))
      continue;
    // Read-only rather than disabled, so that the totals keep the normal
    // text colour.
    MostrarSoloLectura(caja);
    PonerNegrita(caja, true);
    PonerApariencia(caja, 0);
  }
}
