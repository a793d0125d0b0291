/*
 * Draws the detail listing at fixed millimetre positions on a Hoja and sends it to a printer. For
 * each newly met section key the lines are drawn as they arrive, 60 to a page, while their amounts
 * are summed in hundredths. The frame of a page is drawn after its lines, when the page fills or
 * the section ends, and takes the next number from a counter shared by all sections. A new page is
 * started only when another line needs it.
 */
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <array>

#include "program/output/impresion/Hoja.h"
#include "program/output/impresion/ImprimirGeneral.h"
#include "program/output/impresion/ListadoDetalles.h"
#include "program/output/impresion/TextosListado.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/NumeroRegional.h"
#include "program/shell/dialogos/DocumentoImpreso.h"

using namespace TextosListado;

namespace {

// The 60 lines of a full page run from 25 to 25 + 59 * 4 = 261 mm, and the totals below them land
// at 265.
constexpr double kPrimeraLinea = 25;
constexpr double kSaltoLinea = 4;
constexpr int64_t kLineasPorPagina = 60;
// Where each of the four amounts ends: base, tax, invoice total, deductible tax.
constexpr std::array<double, 4> kFinImportes = {115, 139, 164, 192};
const QString kFormatoImporte = QStringLiteral("#,###,###,###,##0.00");
const QString kFormatoCuenta = QStringLiteral("#,###,###,###,###");

// State shared by the helpers of one listing. `pagina` is the number the next frame will carry, so
// one less is the count of frames drawn.
struct Listado {
  Hoja& hoja;
  const CabeceraListado& cabecera;
  const Kendrum::Matriz& peticion;
  LineasListado& lineas;
  int64_t pagina = 1;
};

// The division is for display only: 123456 is formatted as 1234.56, while the sums keep using the
// whole hundredths.
QString Importe(int64_t centesimas) {
  return FormatoNumero(static_cast<double>(centesimas) / 100, kFormatoImporte);
}

// Takes the left and right edges, whereas the drawing call wants a width: 10 and 59 become a box
// 49 wide.
void Centrado(Hoja& hoja, double a, double b, double y, const QString& texto) {
  ImprimirTextoCentrado(hoja, a, y, b - a, texto);
}

// The top 25 millimetres of the current page: title, header items and the
// column headings.
void ImprimirMarcoPagina(Listado& l, int k) {
  Hoja& h = l.hoja;
  const CabeceraListado& c = l.cabecera;
  ImprimirTextoIzquierda(h, 10, 6, FechaHora(c.Momento));
  Centrado(h, 1, 191, 5, Titulo(c));
  ImprimirTextoIzquierda(h, 10, 10, ItemNif(c));
  ImprimirTextoIzquierda(h, 32, 10, ItemNombre(c));
  ImprimirTextoIzquierda(h, 100, 10, ItemEjercicio(c));
  ImprimirTextoIzquierda(h, 125, 10, ItemPeriodo(c));
  ImprimirTextoIzquierda(h, 155, 10, ItemSecuencia(c));
  ImprimirTextoIzquierda(h, 180, 10, TextoPagina(l.pagina));
  // The frame itself advances the number, so it must be drawn exactly once per page.
  ++l.pagina;
  Centrado(h, 10, 200, 15, LineaSeccion(l.peticion, k));
  Centrado(h, 10, 59, 20, Mayusculas(437));
  Centrado(h, 10, 59, 22, QString(53, u'-'));
  ImprimirTextoIzquierda(h, 59, 20, QStringLiteral("L"));
  ImprimirTextoIzquierda(h, 58, 23, QString(5, u'-'));
  ImprimirTextoIzquierda(h, 64, 20, LetraOperacion());
  ImprimirTextoIzquierda(h, 63, 23, QString(5, u'-'));
  ImprimirTextoIzquierda(h, 75, 20, Mayusculas(439));
  ImprimirTextoIzquierda(h, 72, 23, QString(19, u'-'));
  struct Columna {
    int id;
    double a, b;
    int guiones;
  };
  // Each entry gives the text id, the edges the heading is centred between and the number of
  // dashes in the rule 2 mm below.
  for (const Columna& col : {Columna{363, 90, 115, 30}, Columna{364, 115, 140, 29},
                             Columna{446, 140, 165, 29}, Columna{390, 167, 192, 32}}) {
    Centrado(h, col.a, col.b, 20, Mayusculas(col.id));
    Centrado(h, col.a, col.b, 22, QString(col.guiones, u'-'));
  }
}

void ImprimirTotalesSeccion(Hoja& h, int64_t contador, double y,
                            const std::array<int64_t, 4>& totales) {
  // Bold is switched off again at the end so that the lines of a following section are drawn in
  // normal weight.
  h.Negrita(true);
  ImprimirTextoIzquierda(h, 60, y,
                         Texto(438) + QStringLiteral(": ") +
                             FormatoNumero(static_cast<double>(contador - 1), kFormatoCuenta));
  for (size_t i = 0; i < totales.size(); ++i)
    ImprimirTextoDerecha(h, kFinImportes[i], y, Importe(totales[i]));
  h.Negrita(false);
}

// Unlike the written file, a section without lines still gets its frame here, with a count of 0
// and four zero totals.
void ImprimirSeccionDetalles(Listado& l, const QString& clave, int k) {
  Hoja& h = l.hoja;
  h.Fuente(QStringLiteral("arial"));
  h.Tamano(7);
  double y = kPrimeraLinea;
  int64_t contador = 1;
  bool paginaDebida = false;
  std::array<int64_t, 4> totales{};
  l.lineas.RecorrerSeccion(clave, [&](const Kendrum::LineaDetalle& linea) {
    // The break is put off until a further line exists, so a section of exactly 60 lines ends on
    // its first page with its totals, and only a 61st line opens a second one at 25 mm.
    if (paginaDebida) {
      h.NuevaPagina();
      y = kPrimeraLinea;
      paginaDebida = false;
    }
    ImprimirTextoIzquierda(h, 12, y, linea[1].Texto().trimmed());
    ImprimirTextoIzquierda(h, 59, y, linea[2].Texto());
    ImprimirTextoIzquierda(h, 64, y, linea[3].Texto());
    const QString fecha = FechaRegistro(linea[4]);
    if (!fecha.isEmpty()) ImprimirTextoIzquierda(h, 74, y, fecha);
    for (size_t j = 0; j < totales.size(); ++j) {
      const int64_t importe = Centesimas(linea[5 + j]);
      ImprimirTextoDerecha(h, kFinImportes[j], y, Importe(importe));
      totales[j] += importe;
    }
    // `contador` has not been raised yet, so it is the number of the line just drawn: the test
    // holds at 60, 120 and so on.
    if (contador % kLineasPorPagina == 0) {
      paginaDebida = true;
      ImprimirMarcoPagina(l, k);
    }
    // This also runs after the last line of a full page, which keeps the totals from being drawn
    // over that line.
    y += kSaltoLinea;
    ++contador;
  });
  // A page just filled already has its frame.
  if (!paginaDebida) ImprimirMarcoPagina(l, k);
  ImprimirTotalesSeccion(h, contador, y, totales);
}

}  // namespace

int64_t PintarListadoDetalles(Hoja& hoja, const CabeceraListado& cabecera,
                              const Kendrum::Valor& peticion, LineasListado& lineas) {
  Listado l{hoja, cabecera, peticion.matriz(), lineas};
  const int ultima = l.peticion.UBound(2);
  QString anterior;
  for (int k = l.peticion.LBound(2); k <= ultima; ++k) {
    const QString clave = l.peticion(0, k).Texto();
    // A key repeated in the next column is not listed again; the first column of the run supplies
    // the range shown in the frame.
    if (!clave.isEmpty() && clave != anterior) ImprimirSeccionDetalles(l, clave, k);
    anterior = clave;
    // No break follows the last column, as it would leave an empty sheet at the end.
    if (k < ultima) hoja.NuevaPagina();
  }
  return l.pagina - 1;
}

int64_t PintarListadoDetalles(Hoja& hoja, const CabeceraListado& cabecera,
                              const Kendrum::Valor& peticion, const Kendrum::Valor& lineas) {
  LineasEnMatriz enMatriz(lineas.matriz());
  return PintarListadoDetalles(hoja, cabecera, peticion, enMatriz);
}

void ImprimirListadoDetalles(QPrinter& impresora, const CabeceraListado& cabecera,
                             const Kendrum::Valor& peticion, LineasListado& lineas) {
  ImprimirDocumento(impresora, [&](QPainter& pintor, QPagedPaintDevice& dispositivo) {
    // The Hoja is built inside the callback because the painter and the device are handed over
    // there; it lives no longer than the call.
    Hoja hoja(pintor, dispositivo);
    PintarListadoDetalles(hoja, cabecera, peticion, lineas);
  });
}

void ImprimirListadoDetalles(QPrinter& impresora, const CabeceraListado& cabecera,
                             const Kendrum::Valor& peticion, const Kendrum::Valor& lineas) {
  LineasEnMatriz enMatriz(lineas.matriz());
  ImprimirListadoDetalles(impresora, cabecera, peticion, enMatriz);
}
