#include <QSaveFile>

#include <array>
#include <cerrno>
#include <cstdlib>

#include "program/output/impresion/ListadoDetalles.h"
#include "program/output/impresion/TextosListado.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/NumeroRegional.h"
#include "program/shell/controles/Windows1252.h"
#include "program/shell/fallos/FallosEscritura.h"

using namespace TextosListado;

namespace {

constexpr int kDigitosImporte = 25;
const QString kFormatoCuenta = QStringLiteral("#,###,###,###,###");

// `texto` padded on the right with blanks to `ancho`, or cut to it.
QString Campo(const QString& texto, int ancho) {
  return texto.left(ancho).leftJustified(ancho, u' ');
}

QString Blancos(int cuantos) { return QString(cuantos, u' '); }

// Sign position ("-" below zero) and the absolute amount in 25 digits.
QString ImporteConSigno(int64_t centesimas) {
  const uint64_t absoluto =
      centesimas < 0 ? 0 - static_cast<uint64_t>(centesimas) : static_cast<uint64_t>(centesimas);
  return (centesimas < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
         QStringLiteral("%1").arg(absoluto, kDigitosImporte, 10, QLatin1Char('0'));
}

// The detail file, put in place whole when the listing ends; a file that
// cannot be written is the write fault that names it.
class Fichero {
 public:
  explicit Fichero(const QString& ruta) : archivo_(ruta) {
    if (!archivo_.open(QIODevice::WriteOnly)) Fallo();
  }

  void Linea(const QString& texto) {
    const QByteArray bytes = AWindows1252(texto + QStringLiteral("\r\n"));
    if (archivo_.write(bytes) != bytes.size()) Fallo();
  }

  void Terminar() {
    if (!archivo_.commit()) Fallo();
  }

 private:
  // The system's error number is read first, before anything can change it.
  [[noreturn]] void Fallo() {
    const int numero = errno;
    LanzarFalloEscritura(archivo_.fileName(), archivo_, numero);
  }

  QSaveFile archivo_;
};

struct Grabacion {
  Fichero& fichero;
  const CabeceraListado& cabecera;
  const Kendrum::Matriz& peticion;
  const Kendrum::Matriz& lineas;
  int64_t pagina = 1;
};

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
  const QString columna = QString(26, u'-');
  g.fichero.Linea(QString(identificacion.size() + 37, u'-') + QStringLiteral("  ---  ---  ") +
                  QString(10, u'-') + u' ' + columna + Blancos(2) + columna + Blancos(2) + columna +
                  Blancos(2) + columna);
  ++g.pagina;
}

QString LineaDatos(const Kendrum::Matriz& lineas, int i, std::array<int64_t, 4>& totales) {
  QString texto = Campo(lineas(1, i).Texto().trimmed(), 54) +
                  Campo(lineas(2, i).Texto().trimmed(), 5) +
                  Campo(lineas(3, i).Texto().trimmed(), 4) + Campo(FechaRegistro(lineas(4, i)), 11);
  for (size_t j = 0; j < totales.size(); ++j) {
    const int64_t importe = Centesimas(lineas(static_cast<int>(5 + j), i));
    if (j > 0) texto += Blancos(2);
    texto += ImporteConSigno(importe);
    totales[j] += importe;
  }
  return texto;
}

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
  bool cabeceraDebida = true;
  int64_t contador = 1;
  std::array<int64_t, 4> totales{};
  RecorrerSeccion(g.lineas, clave, [&](int i) {
    if (cabeceraDebida) {
      GrabarCabeceraSeccion(g, k);
      cabeceraDebida = false;
    }
    g.fichero.Linea(LineaDatos(g.lineas, i, totales));
    ++contador;
  });
  if (!cabeceraDebida) GrabarTotalesSeccion(g, contador, totales);
}

}  // namespace

void GrabarDetalles(const QString& ruta, const CabeceraListado& cabecera,
                    const Kendrum::Valor& peticion, const Kendrum::Valor& lineas) {
  Fichero fichero(ruta);
  Grabacion g{fichero, cabecera, peticion.matriz(), lineas.matriz()};
  QString anterior;
  for (int k = g.peticion.LBound(2); k <= g.peticion.UBound(2); ++k) {
    const QString clave = g.peticion(0, k).Texto();
    if (!clave.isEmpty() && clave != anterior) GrabarSeccionDetalles(g, clave, k);
    anterior = clave;
  }
  fichero.Terminar();
}
