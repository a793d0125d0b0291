/*
 * Checks the fields of one declared record and returns the faults found. Both entry points build a
 * LineaDeclarado, the state shared by the checks of one line, and pass it to Recorrer(), which
 * tests the line's length and then walks the elements in order. Each element's name is turned into
 * a Caso, whose place in the enum selects the group of checks to run. The entry points differ in
 * where names and values come from: the table of the split, kept in step with the record, or the
 * record alone.
 */
#include "library/validation/ValidarDeclarado.h"

#include <QHash>

#include <array>
#include <cstdint>

#include "library/data/Fallo.h"
#include "library/store/LecturaBuffer.h"
#include "library/validation/ComprobacionDeclarado.h"
#include "library/validation/FormatoRegistro.h"

namespace Kendrum::Importacion {
namespace {

// Names match exactly, letter case included. A field whose name is not listed here gets no Caso,
// and the walk passes over it without a check.
QHash<QString, Caso> CasosPorNombre() {
  struct Nombre {
    const char16_t* nombre;
    Caso caso;
  };
  constexpr Nombre kNombres[] = {
      {u"EJERCICIO", Caso::EJERCICIO},
      {u"NIF", Caso::NIF},
      {u"NREP", Caso::NREP},
      {u"PAIS", Caso::PAIS},
      {u"CNIPR", Caso::CNIPR},
      {u"NIFDPR", Caso::NIFDPR},
      {u"CDTL", Caso::CDTL},
      {u"CDO", Caso::CDO},
      {u"FDE", Caso::FDE},
      {u"FDO", Caso::FDO},
      {u"TIPOIMP", Caso::TIPOIMP},
      {u"BIMP", Caso::BIMP},
      {u"CUOTA", Caso::CUOTA},
      {u"IMPTF", Caso::IMPTF},
      {u"BASEIMPCOSTE", Caso::BASEIMPCOSTE},
      {u"PFE_NOFAC", Caso::PFE_NOFAC},
      {u"PFE_NOREG", Caso::PFE_NOREG},
      {u"PFE_TRE", Caso::PFE_TRE},
      {u"PFE_CRE", Caso::PFE_CRE},
      {u"PFE_SDI", Caso::PFE_SDI},
      {u"PFE_IPM", Caso::PFE_IPM},
      {u"PFE_EJERMET", Caso::PFE_EJERMET},
      {u"PFE_IPPTDI", Caso::PFE_IPPTDI},
      {u"PFR_NOFAC", Caso::PFR_NOFAC},
      {u"PFR_NOREG", Caso::PFR_NOREG},
      {u"PFR_CD", Caso::PFR_CD},
      {u"PFE_FMC", Caso::PFE_FMC},
      {u"PFE_IC", Caso::PFE_IC},
      {u"PFE_MC", Caso::PFE_MC},
      {u"PFE_MC_CC", Caso::PFE_MC_CC},
      {u"PFR_FMP", Caso::PFR_FMP},
      {u"PFR_IP", Caso::PFR_IP},
      {u"PFR_MP", Caso::PFR_MP},
      {u"PFR_MP_CC", Caso::PFR_MP_CC},
      {u"PFE_MAR", Caso::PFE_MAR},
      {u"PBI_PAD", Caso::PBI_PAD},
      {u"PBI_RAD", Caso::PBI_RAD},
      {u"PBI_RADE", Caso::PBI_RADE},
      {u"PBI_FIU", Caso::PBI_FIU},
      {u"PBI_IDBIEN", Caso::PBI_IDBIEN},
      {u"PDOI_TOI", Caso::PDOI_TOI},
      {u"PDOI_CD", Caso::PDOI_CD},
      {u"PDOI_CEM", Caso::PDOI_CEM},
      {u"PDOI_PDE", Caso::PDOI_PDE},
      {u"PDOI_DESBIEN", Caso::PDOI_DESBIEN},
  };
  QHash<QString, Caso> h;
  for (const Nombre& n : kNombres) h.insert(QString::fromUtf16(n.nombre), n.caso);
  return h;
}

// The case of the field name of an element. A name from the split is found
// by the address of its text in a small table of the names the split gives;
// any other text by its characters.
class Casos {
 public:
  Casos() : porNombre_(CasosPorNombre()) {
    for (const auto& [elemento, nombre] : NombresDeclarado()) {
      // Linear probing: a name takes the place its address hashes to or the next free one, going
      // from 255 back to 0. A name whose address is already in the table overwrites that entry.
      size_t h = Hueco(nombre.constData());
      while (huecos_[h].texto && huecos_[h].texto != nombre.constData()) h = (h + 1) % kHuecos;
      huecos_[h] = {nombre.constData(), nombre.size(), Buscar(nombre)};
    }
  }

  // None for a name without a case.
  const Caso* De(const QString& nombre) const {
    // An empty place ends the search, so the table must never be full. A text with equal
    // characters at another address is not found here and goes to the map.
    for (size_t h = Hueco(nombre.constData()); huecos_[h].texto; h = (h + 1) % kHuecos) {
      const Conocido& c = huecos_[h];
      // The length counts too, since two texts can begin at the same address and end at different
      // places.
      if (c.texto == nombre.constData() && c.longitud == nombre.size()) return c.caso;
    }
    return Buscar(nombre);
  }

 private:
  struct Conocido {
    const QChar* texto = nullptr;
    qsizetype longitud = 0;
    const Caso* caso = nullptr;
  };
  // Far more places than names, so that a search stops after a step or two.
  static constexpr size_t kHuecos = 256;
  static size_t Hueco(const QChar* texto) {
    // The top 8 bits of the 64-bit product give a place from 0 to 255, so the shift and kHuecos
    // must change together.
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(texto) >> 3) * 0x9E3779B97F4A7C15ULL >>
                               56);
  }

  const Caso* Buscar(const QString& nombre) const {
    const auto it = porNombre_.constFind(nombre);
    return it == porNombre_.constEnd() ? nullptr : &*it;
  }

  // The table holds pointers to values in this map, so it must not change once the constructor has
  // filled the table.
  QHash<QString, Caso> porNombre_;
  std::array<Conocido, kHuecos> huecos_{};
};

// Built once, on first use, and only read afterwards, so threads checking lines at the same time
// can share it.
const Casos& LosCasos() {
  static const Casos casos;
  return casos;
}

// The ranges depend on the order of the enum: BASEIMPCOSTE, PFR_CD and PFE_MAR each close a group.
// PFE_FMC, for example, lies past PFR_CD and goes to the collection and payment checks. A new case
// must be declared inside the range of the function that handles it.
void Comprobar(LineaDeclarado& l, Caso caso, QStringView valor) {
  if (caso <= Caso::BASEIMPCOSTE)
    ComprobarComun(l, caso, valor);
  else if (caso <= Caso::PFR_CD)
    ComprobarFacturas(l, caso, valor);
  else if (caso <= Caso::PFE_MAR)
    ComprobarCobrosPagos(l, caso, valor);
  else
    ComprobarBienesIntracomunitarias(l, caso, valor);
}

// Runs `cuerpo` with a run-time fault raised again with this module's
// source.
template <class F>
Matriz ConOrigen(F&& cuerpo) {
  // Only a Fallo gets the new source; its number, description, help and database details are
  // carried over. Other exceptions pass through unchanged.
  try {
    return cuerpo();
  } catch (const Fallo& f) {
    throw Fallo(f.Numero(), QStringLiteral("Importacion.ValidarDeclarado"), f.Descripcion(),
                f.ArchivoAyuda(), f.ContextoAyuda())
        .ConBaseDatos(f.BaseDatos(), f.Tabla());
  }
}

// The walk over the elements 1 to `ultimo`, in order; `nombre` and `texto`
// give an element's name (null without one) and value.
template <class Nombre, class Texto>
Matriz Recorrer(LineaDeclarado& l, int32_t longitud, const QString& linea, int ultimo,
                Nombre&& nombre, Texto&& texto) {
  // A line that fails the length check returns at once, without any field being checked.
  if (!ComprobarLongitud(linea, l.errores, l.contador, longitud, kFalloLongitud))
    return std::move(l.errores);
  const Casos& casos = LosCasos();
  // The value is read just before its own check, so a replacement made while an earlier element
  // was checked is what this one sees.
  for (int i = 1; i <= ultimo; ++i)
    if (const QString* n = nombre(i))
      if (const Caso* caso = casos.De(*n)) Comprobar(l, *caso, texto(i));
  // `errores` belongs to an object held by reference, so without the move it would be copied. `l`
  // is finished with after this.
  return std::move(l.errores);
}

}  // namespace

// claveCaja_ is worked out once from CDO as the split gave it; a later change to that element does
// not alter it.
LineaDeclarado::LineaDeclarado(RegistroPartido& registro, Matriz* campos, const QString& baseLec,
                               int32_t ejercicioDestino, int16_t periodoDestino, int16_t modoLinea)
    : mdblec(baseLec),
      ejercicio(ejercicioDestino),
      periodo(periodoDestino),
      modo(modoLinea),
      registro_(registro),
      campos_(campos),
      claveCaja_(Almacen::EsClaveCobroPago(registro.Texto(Elemento::CDO))) {}

// Writes to both the caller's table, when there is one, and the record, so that they stay in
// agreement. The table gets a number, the record the text "0".
void LineaDeclarado::PonerCero(int elemento) {
  if (campos_) (*campos_)(elemento, 0) = int16_t{0};
  registro_.Poner(elemento, u"0");
}

void LineaDeclarado::PonerVacio(int elemento) {
  if (campos_) (*campos_)(elemento, 0) = QString();
  registro_.Poner(elemento, u"");
}

// Read only when a check first asks, then held for the rest of the line. Outside a run each call
// to De() would read the database again.
const ReferenciasPaises& LineaDeclarado::Paises() {
  if (!paises_) paises_ = ReferenciasPaises::De(mdblec);
  return *paises_;
}

Matriz ValidarDeclarado(Matriz& campos, int32_t longitud, const QString& mdblec, int32_t ejercicio,
                        int16_t periodo, const QString& linea, int16_t modo) {
  return ConOrigen([&] {
    RegistroPartido registro(campos);
    LineaDeclarado l(registro, &campos, mdblec, ejercicio, periodo, modo);
    // Rows past the record's last element are walked too, by their names.
    QString fuera;
    return Recorrer(
        l, longitud, linea, campos.UBound(1), [&](int i) { return campos(i, 1).SiTexto(); },
        [&](int i) -> QStringView {
          if (i <= kElementosDeclarado) return l.Texto(i);
          const Valor& v = campos(i, 0);
          // `fuera` lives outside the lambda because the returned view points into it; the view is
          // good only until the next such row.
          fuera = v.EsVacio() ? QString() : v.Texto();
          return fuera;
        });
  });
}

Matriz ValidarRegistroPartido(RegistroPartido& registro, int32_t longitud, const QString& mdblec,
                              int32_t ejercicio, int16_t periodo, const QString& linea,
                              int16_t modo) {
  // With no table passed, PonerCero() and PonerVacio() change the record alone.
  return ConOrigen([&] {
    LineaDeclarado l(registro, nullptr, mdblec, ejercicio, periodo, modo);
    return Recorrer(
        l, longitud, linea, kElementosDeclarado, [&](int i) { return registro.Nombre(i); },
        [&](int i) { return l.Texto(i); });
  });
}

}  // namespace Kendrum::Importacion
