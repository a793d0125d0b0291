// Totals per group of books, counts per book and the three sums of a return.
// The totals and the counts come from one pass over the return's records,
// grouped by book, so that a return of a million records answers at once; the
// results equal those of one query per group.

#include <QString>

#include <array>
#include <vector>

#include "library/data/Cifras.h"
#include "library/data/Fallo.h"
#include "library/data/ResultadosConsulta.h"
#include "library/data/cConexionDAO.h"
#include "library/store/cTDeclaraciones.h"

namespace Kendrum {

namespace {

constexpr int kGrupoTodos = 4;
constexpr int kValores = 5;  // count, BIMP, CUOTA, IMPTF, BASEIMPCOSTE

// Group of ResumenDeclaracion that counts a book; -1 for none but the whole.
int GrupoDeLibro(const QString& libro) {
  if (libro == u"E" || libro == u"F") return 0;
  if (libro == u"R" || libro == u"S") return 1;
  if (libro == u"I" || libro == u"J") return 2;
  if (libro == u"U") return 3;
  return -1;
}

// Element of DetalleLibros that counts a book; 0 for none but the whole.
int PosicionDeLibro(const QString& libro) {
  static const std::array<QString, 7> kLibros = {
      QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("I"), QStringLiteral("J"),
      QStringLiteral("R"), QStringLiteral("S"), QStringLiteral("U")};
  for (size_t i = 0; i < kLibros.size(); ++i)
    if (libro == kLibros[i]) return static_cast<int>(i) + 1;
  return 0;
}

// A count or a sum as the totals hold it: a sum without values is 0.
double Cantidad(const Valor& v) { return v.EsNulo() ? 0 : General::BC(v); }

// The count and the four sums of one book of a return.
struct FilaLibro {
  Valor libro;
  std::array<double, kValores> valores{};
};

// The rows of one pass over a return's records grouped by book. The returns
// window asks for the totals and then for the counts of the same return: the
// last pass is kept while the database has not changed, so the second answer
// needs no second pass over a large return.
const std::vector<FilaLibro>& FilasPorLibro(int32_t csci) {
  thread_local struct {
    QString version;
    int32_t csci = 0;
    std::vector<FilaLibro> filas;
  } ultimo;
  cConexionDAO& conexion = ConexionGlobal();
  const QString version = conexion.VersionDatos();
  if (!version.isEmpty() && version == ultimo.version && csci == ultimo.csci) return ultimo.filas;

  std::vector<FilaLibro> filas;
  auto rs = conexion.openRecordset(
      QStringLiteral("SELECT CDTL, count(*), sum(BIMP), sum(CUOTA), sum(IMPTF), "
                     "sum(BASEIMPCOSTE) FROM tOperadores WHERE CSCI = ? GROUP BY CDTL"),
      0, {csci});
  for (; !rs->EsFin(); rs->MoveNext()) {
    FilaLibro fila;
    fila.libro = rs->ValorCampo(0);
    for (int j = 0; j < kValores; ++j) fila.valores[j] = Cantidad(rs->ValorCampo(j + 1));
    filas.push_back(std::move(fila));
  }
  rs->Close();
  ultimo.version = version;
  ultimo.csci = csci;
  ultimo.filas = std::move(filas);
  return ultimo.filas;
}

}  // namespace

Valor cTDeclaraciones::ObtenerTotalesPorDeclaracion() {
  return ConLugar(QStringLiteral("cTDeclaraciones.ObtenerTotalesPorDeclaracion "), [&] {
    return General::ConsultaAArray(
        QStringLiteral("SELECT sum(BIMP), sum(CUOTA), sum(IMPTF) FROM tOperadores WHERE CSCI = ?"),
        General::kModoFila, {datTDeclaraciones_CodDecla});
  });
}

Valor cTDeclaraciones::ObtenerResumen() {
  return ConLugar(QStringLiteral("cTDeclaraciones.ObtenerResumen"), [&] {
    std::array<std::array<double, kValores>, kGrupoTodos + 1> suma{};
    for (const FilaLibro& fila : FilasPorLibro(datTDeclaraciones_CodDecla)) {
      const int grupo = fila.libro.EsNulo() ? -1 : GrupoDeLibro(fila.libro.Texto());
      for (int j = 0; j < kValores; ++j) {
        suma[kGrupoTodos][j] += fila.valores[j];
        if (grupo >= 0) suma[grupo][j] += fila.valores[j];
      }
    }
    Matriz resumen = Matriz::Tabla(0, kGrupoTodos, 0, kValores - 1);
    for (int g = 0; g <= kGrupoTodos; ++g)
      for (int j = 0; j < kValores; ++j) resumen(g, j) = suma[g][j];
    return Valor(std::move(resumen));
  });
}

Valor cTDeclaraciones::ObtenerDetalles() {
  return ConLugar(QStringLiteral("cTDeclaraciones.ObtenerDetalles"), [&] {
    std::array<double, 8> cuenta{};
    for (const FilaLibro& fila : FilasPorLibro(datTDeclaraciones_CodDecla)) {
      const double n = fila.valores[0];
      cuenta[0] += n;
      if (!fila.libro.EsNulo())
        if (const int i = PosicionDeLibro(fila.libro.Texto()); i > 0) cuenta[i] += n;
    }
    Matriz detalle = Matriz::Vector(0, 7);
    for (int i = 0; i < 8; ++i) detalle(i) = cuenta[i];
    return Valor(std::move(detalle));
  });
}

}  // namespace Kendrum
