/*
 * Writes the detail listing as a fixed-width Windows-1252 text file whose lines end in CR LF. The
 * request matrix is walked column by column, and each newly met section key streams its lines
 * through a callback that writes the heading, the data lines and then the totals. Amounts stay
 * whole hundredths from the record to the totals, so sums carry no rounding. Lines gather in a
 * memory block that spills into a QSaveFile. The target file is replaced only by the final commit,
 * so Terminar has to be the last call.
 */
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "program/output/impresion/ListadoDetalles.h"
#include "program/output/impresion/TextosListado.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/NumeroRegional.h"
#include "program/shell/controles/Windows1252.h"
#include "program/shell/fallos/FallosEscritura.h"

using namespace TextosListado;

namespace {

// A 64-bit amount has at most 19 digits, so the conversion always fits and the count of leading
// zeros never goes below zero.
constexpr int kDigitosImporte = 25;
constexpr qsizetype kBloque = qsizetype{64} * 1024;  // bytes gathered before each write
const QString kFormatoCuenta = QStringLiteral("#,###,###,###,###");

// `texto` padded on the right with blanks to `ancho`, or cut to it.
QString Campo(const QString& texto, int ancho) {
  return texto.left(ancho).leftJustified(ancho, u' ');
}

QString Blancos(int cuantos) { return QString(cuantos, u' '); }

// Sign position ("-" below zero) and the absolute amount in 25 digits, at
// `destino`; answers the end of what it wrote.
char* EscribirImporte(char* destino, int64_t centesimas) {
  // The subtraction is done unsigned because the lowest 64-bit value has no positive counterpart;
  // here it gives 2^63 instead of overflowing.
  const uint64_t absoluto =
      centesimas < 0 ? 0 - static_cast<uint64_t>(centesimas) : static_cast<uint64_t>(centesimas);
  *destino++ = centesimas < 0 ? '-' : ' ';
  // Digits go to a scratch buffer first, since their count decides the zeros ahead of them: -1234
  // gives "-", 21 zeros and "1234", 26 characters in all.
  char digitos[kDigitosImporte];
  const char* fin = std::to_chars(digitos, digitos + kDigitosImporte, absoluto).ptr;
  const auto cifras = static_cast<size_t>(fin - digitos);
  std::memset(destino, '0', kDigitosImporte - cifras);
  std::memcpy(destino + kDigitosImporte - cifras, digitos, cifras);
  return destino + kDigitosImporte;
}

QString ImporteConSigno(int64_t centesimas) {
  // Room for the sign and the 25 digits only; no terminator is written, so the length comes from
  // the returned end.
  char texto[kDigitosImporte + 1];
  return QString::fromLatin1(texto, EscribirImporte(texto, centesimas) - texto);
}

// Campo of `texto` appended to `bytes` in Windows-1252.
void AnadirCampo(QByteArray& bytes, QStringView texto, qsizetype ancho) {
  const QStringView parte = texto.first(std::min(texto.size(), ancho));
  const qsizetype inicio = bytes.size();
  // The block grows before the conversion so that the text is encoded in place, and truncate then
  // drops whatever the encoder did not use. Growing may move the buffer, so data() is read only
  // afterwards.
  bytes.resize(inicio + parte.size());
  bytes.truncate(inicio + EscribirWindows1252(bytes.data() + inicio, parte, parte.size()));
  bytes.append(ancho - parte.size(), ' ');
}

// The detail file, put in place whole when the listing ends, its lines
// gathered in blocks; a file that cannot be written is the write fault that
// names it.
class Fichero {
 public:
  explicit Fichero(const QString& ruta) : archivo_(ruta) {
    if (!archivo_.open(QIODevice::WriteOnly)) Fallo();
    // The block is written only once it has reached kBloque, so it can run over by part of a line.
    // The extra 1024 bytes take that overrun (a data line is 184 + 2 bytes) without a new
    // allocation.
    bloque_.reserve(kBloque + 1024);
  }

  void Linea(const QString& texto) {
    AnadirWindows1252(bloque_, texto);
    FinLinea();
  }
  // The line written straight into the block, then ended.
  QByteArray& Bloque() { return bloque_; }
  // Whoever writes through Bloque() has to call this once per line: it adds the line end and is
  // where a full block goes to the file.
  void FinLinea() {
    bloque_.append("\r\n", 2);
    if (bloque_.size() >= kBloque) Escribir();
  }

  // Writes the last, partly filled block before committing. If a fault leaves earlier, the object
  // is destroyed without a commit and QSaveFile discards its temporary file, leaving an existing
  // target as it was.
  void Terminar() {
    Escribir();
    if (!archivo_.commit()) Fallo();
  }

 private:
  void Escribir() {
    if (archivo_.write(bloque_) != bloque_.size()) Fallo();
    // resize(0) keeps the reserved capacity for the next block, which clear() would give up.
    bloque_.resize(0);
  }

  // The system's error number is read first, before anything can change it.
  [[noreturn]] void Fallo() {
    const int numero = errno;
    LanzarFalloEscritura(archivo_.fileName(), archivo_, numero);
  }

  QSaveFile archivo_;
  QByteArray bloque_;
};

// What one run of GrabarDetalles shares among its helpers, held by reference and so valid only
// during that call. `pagina` is the next page number and runs on across sections.
struct Grabacion {
  Fichero& fichero;
  const CabeceraListado& cabecera;
  const Kendrum::Matriz& peticion;
  LineasListado& lineas;
  int64_t pagina = 1;
};

// A section gets one heading however many lines it has, so here a "page" is a section. Row k of
// the request is used for its range text, and the number advances only after it has been printed.
void GrabarCabeceraSeccion(Grabacion& g, int k) {
  const CabeceraListado& c = g.cabecera;
  g.fichero.Linea(FechaHora(c.Momento) + Blancos(40) + Titulo(c));
  g.fichero.Linea(Campo(ItemNif(c), 32) + Campo(ItemNombre(c), 68) + Campo(ItemEjercicio(c), 25) +
                  Campo(ItemPeriodo(c), 30) + Campo(ItemSecuencia(c), 20) + TextoPagina(g.pagina));
  g.fichero.Linea(Blancos(45) + LineaSeccion(g.peticion, k));
  const QString identificacion = Mayusculas(437);
  g.fichero.Linea(Blancos(20) + identificacion + Blancos(20) + Campo(QStringLiteral("L"), 5) +
                  Campo(LetraOperacion(), 7) + Campo(Mayusculas(439), 15) +
                  Campo(Mayusculas(363), 30) + Campo(Mayusculas(364), 25) +
                  Campo(Mayusculas(446), 27) + Mayusculas(390));
  // Each amount rule is 26 characters, the width of a sign and 25 digits. With a 14-character
  // heading text the first one starts at 14 + 37 + 12 + 10 + 1 = 74, the offset at which the data
  // lines begin their amounts.
  const QString columna = QString(26, u'-');
  g.fichero.Linea(QString(identificacion.size() + 37, u'-') + QStringLiteral("  ---  ---  ") +
                  QString(10, u'-') + u' ' + columna + Blancos(2) + columna + Blancos(2) + columna +
                  Blancos(2) + columna);
  ++g.pagina;
}

// The data line of `linea`, 184 characters, its amounts added to `totales`.
void GrabarLineaDatos(Fichero& fichero, const Kendrum::LineaDetalle& linea,
                      std::array<int64_t, 4>& totales) {
  // The four leading fields take 54 + 5 + 4 + 11 = 74 characters, and four amounts of 26 with two
  // blanks between them take 110, which makes the 184.
  QByteArray& bytes = fichero.Bloque();
  AnadirCampo(bytes, QStringView(linea[1].Texto()).trimmed(), 54);
  AnadirCampo(bytes, QStringView(linea[2].Texto()).trimmed(), 5);
  AnadirCampo(bytes, QStringView(linea[3].Texto()).trimmed(), 4);
  char fecha[kLargoFechaRegistro];
  const qsizetype largo = EscribirFechaRegistro(fecha, linea[4]);
  // The date has at most 10 characters, so at least one blank parts it from the first amount; a
  // record without a date leaves 11 blanks.
  bytes.append(fecha, largo).append(11 - largo, ' ');
  char importes[4 * (kDigitosImporte + 3)];
  char* fin = importes;
  for (size_t j = 0; j < totales.size(); ++j) {
    const int64_t importe = Centesimas(linea[5 + j]);
    if (j > 0) fin = std::fill_n(fin, 2, ' ');
    fin = EscribirImporte(fin, importe);
    totales[j] += importe;
  }
  bytes.append(importes, fin - importes);
  fichero.FinLinea();
}

// `contador` starts at 1 and grows after each line, so after three lines it is 4 and the count
// shown is 3.
void GrabarTotalesSeccion(Grabacion& g, int64_t contador, const std::array<int64_t, 4>& totales) {
  // The count is padded to 7 but never cut: a large listing keeps every digit.
  QString texto =
      Blancos(50) + Texto(438) + QStringLiteral(": ") +
      FormatoNumero(static_cast<double>(contador - 1), kFormatoCuenta).leftJustified(7, u' ');
  for (size_t j = 0; j < totales.size(); ++j) {
    if (j > 0) texto += Blancos(2);
    texto += ImporteConSigno(totales[j]);
  }
  g.fichero.Linea(texto);
  g.fichero.Linea(QString());
  g.fichero.Linea(QString(183, u'-'));
  g.fichero.Linea(QString());
}

void GrabarSeccionDetalles(Grabacion& g, const QString& clave, int k) {
  // The heading waits for the first line, so a section without lines writes nothing at all and
  // uses up no page number.
  bool cabeceraDebida = true;
  int64_t contador = 1;
  std::array<int64_t, 4> totales{};
  g.lineas.RecorrerSeccion(clave, [&](const Kendrum::LineaDetalle& linea) {
    if (cabeceraDebida) {
      GrabarCabeceraSeccion(g, k);
      cabeceraDebida = false;
    }
    GrabarLineaDatos(g.fichero, linea, totales);
    ++contador;
  });
  if (!cabeceraDebida) GrabarTotalesSeccion(g, contador, totales);
}

}  // namespace

void GrabarDetalles(const QString& ruta, const CabeceraListado& cabecera,
                    const Kendrum::Valor& peticion, LineasListado& lineas) {
  Fichero fichero(ruta);
  Grabacion g{fichero, cabecera, peticion.matriz(), lineas};
  QString anterior;
  for (int k = g.peticion.LBound(2); k <= g.peticion.UBound(2); ++k) {
    const QString clave = g.peticion(0, k).Texto();
    // Only neighbouring columns are compared: keys A, A, B write A once, with the range of its
    // first column, and then B. An empty key writes nothing but resets the comparison.
    if (!clave.isEmpty() && clave != anterior) GrabarSeccionDetalles(g, clave, k);
    anterior = clave;
  }
  // Reached only when every section has been written, so a fault in any of them keeps the file
  // from being put in place.
  fichero.Terminar();
}

void GrabarDetalles(const QString& ruta, const CabeceraListado& cabecera,
                    const Kendrum::Valor& peticion, const Kendrum::Valor& lineas) {
  // Wraps the matrix in the line-source interface so that both overloads share one writing path.
  LineasEnMatriz enMatriz(lineas.matriz());
  GrabarDetalles(ruta, cabecera, peticion, enMatriz);
}
