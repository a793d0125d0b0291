#include "library/validation/RegistroImportado.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/store/DatosPropios.h"
#include "library/validation/Lectura.h"

namespace Kendrum::Importacion {
namespace {

// Exercises from which issued invoices have their property and cash fields,
// and both invoice books their collection and payment data.
constexpr int16_t kEjercicioInmuebles = 2012;
constexpr int16_t kEjercicioCriterioCaja = 2014;

// A whole number with blanks around, an optional sign and at most `maximo`
// digits: what every checked number field holds. The classic conversions
// read 15 digits exactly as a double, and 18 (an invoice count) as a whole
// number.
std::optional<int64_t> EnteroSencillo(QStringView texto, int maximo = 15) {
  const char16_t* p = texto.utf16();
  const char16_t* fin = p + texto.size();
  while (p < fin && *p == u' ') ++p;
  while (fin > p && fin[-1] == u' ') --fin;
  const bool negativo = p < fin && *p == u'-';
  if (p < fin && (*p == u'-' || *p == u'+')) ++p;
  if (fin - p < 1 || fin - p > maximo) return std::nullopt;
  int64_t n = 0;
  for (; p < fin; ++p) {
    const unsigned digito = static_cast<unsigned>(*p) - u'0';
    if (digito > 9) return std::nullopt;
    n = n * 10 + digito;
  }
  return negativo ? -n : n;
}

// The elements of one record read as the save converts its slots.
class Lector {
 public:
  explicit Lector(const RegistroPartido& registro) : r_(registro) {}

  ValorColumna Texto(int e) const {
    return ValorColumna::Texto(r_.Presente(e) ? r_.Texto(e) : QStringView());
  }
  ValorColumna Byte(int e) const {
    return Entero(e, 0, 255, [](const Valor& v) {
      const int32_t n = CLng(v);
      if (n < 0 || n > 255) LanzarFallo(FalloDesbordamiento);
      return int64_t{n};
    });
  }
  ValorColumna Int(int e) const {
    return Entero(e, INT16_MIN, INT16_MAX, [](const Valor& v) { return int64_t{CInt(v)}; });
  }
  ValorColumna Lng(int e) const {
    return Entero(e, INT32_MIN, INT32_MAX, [](const Valor& v) { return int64_t{CLng(v)}; });
  }
  ValorColumna LngLng(int e) const {
    return Entero(
        e, INT64_MIN, INT64_MAX, [](const Valor& v) { return CLngLng(v); }, 18);
  }
  // An amount, rounded to whole hundredths.
  ValorColumna Importe(int e) const {
    if (!r_.Presente(e)) return ValorColumna::Entero(0);
    if (const auto n = EnteroSencillo(r_.Texto(e))) return ValorColumna::Entero(*n);
    return ValorColumna::Numero(RedondearCentesimas(CDbl(Clasico(e))));
  }
  // A single-precision number.
  ValorColumna Real4(int e) const {
    if (!r_.Presente(e)) return ValorColumna::Entero(0);
    const auto n = EnteroSencillo(r_.Texto(e));
    const double d = n ? static_cast<double>(*n) : CDbl(Clasico(e));
    if (std::fabs(d) > std::numeric_limits<float>::max()) LanzarFallo(FalloDesbordamiento);
    return ValorColumna::Numero(static_cast<float>(d));
  }

 private:
  // The element as the table of the split holds it, for the classic
  // conversions.
  Valor Clasico(int e) const { return r_.Presente(e) ? Valor(r_.Texto(e).toString()) : Valor(); }

  template <class F>
  ValorColumna Entero(int e, int64_t minimo, int64_t maximo, F&& clasica, int digitos = 15) const {
    if (!r_.Presente(e)) return ValorColumna::Entero(0);
    if (const auto n = EnteroSencillo(r_.Texto(e), digitos); n && *n >= minimo && *n <= maximo)
      return ValorColumna::Entero(*n);
    return ValorColumna::Entero(clasica(Clasico(e)));
  }

  const RegistroPartido& r_;
};

// Appends the values to the record's own data.
void Anadir(NuevoDeclarado& d, std::initializer_list<ValorColumna> valores) {
  for (const ValorColumna& v : valores) d.datos[static_cast<size_t>(d.cantidadDatos++)] = v;
}

}  // namespace

NuevoDeclarado RegistroImportado(const RegistroPartido& registro, int32_t declaracion,
                                 int16_t ejercicio) {
  const Lector l(registro);
  namespace E = Elemento;
  // The columns are made in their place, in the order the save converts them.
  NuevoDeclarado d{
      .csci = declaracion,
      .comunes = {l.Texto(E::NIF), l.Texto(E::NREP), l.Texto(E::NOMBRE), l.Texto(E::PAIS),
                  l.Byte(E::CNIPR), l.Texto(E::NIFDPR), l.Texto(E::CDTL), l.Texto(E::CDO),
                  l.Lng(E::FDE), l.Lng(E::FDO), l.Lng(E::TIPOIMP), l.Importe(E::BIMP),
                  l.Importe(E::CUOTA), l.Importe(E::IMPTF), l.Importe(E::BASEIMPCOSTE),
                  l.Texto(E::IDFACTURA), l.Texto(E::NODEREG)}};
  const QStringView libro = d.comunes[6].texto;
  d.propios = SentenciasDeLibro(libro);
  // The own data from element 22 on, in each table's column order.
  constexpr int p = E::PrimeroLibro;
  const ValorColumna cero = ValorColumna::Entero(0);
  const ValorColumna vacio = ValorColumna::Texto(QStringView());
  if (UnoDe(libro, u"EF")) {
    Anadir(d, {l.Lng(p), l.Int(p + 1), l.Texto(p + 2), l.Texto(p + 3), l.Lng(p + 4),
               l.Importe(p + 5)});
    if (ejercicio >= kEjercicioInmuebles)
      Anadir(d,
             {l.Real4(p + 6), l.Texto(p + 7), l.Importe(p + 8), l.Lng(p + 9), l.Importe(p + 10)});
    else
      Anadir(d, {cero, vacio, cero, cero, cero});
    if (ejercicio >= kEjercicioCriterioCaja)
      Anadir(d,
             {l.Texto(p + 13), l.Texto(p + 14), l.Lng(p + 11), l.Importe(p + 12), l.Texto(p + 15)});
    else
      Anadir(d, {vacio, vacio, cero, cero, vacio});
  } else if (UnoDe(libro, u"RS")) {
    Anadir(d, {l.LngLng(p), l.Int(p + 1), l.Texto(p + 2), l.Importe(p + 3)});
    if (ejercicio >= kEjercicioCriterioCaja)
      Anadir(d, {l.Texto(p + 6), l.Texto(p + 7), l.Lng(p + 4), l.Importe(p + 5), l.Texto(p + 8)});
    else
      Anadir(d, {vacio, vacio, cero, cero, vacio});
  } else if (UnoDe(libro, u"IJ")) {
    Anadir(d, {l.Int(p), l.Importe(p + 1), l.Texto(p + 2), l.Importe(p + 3), l.Lng(p + 4),
               l.Texto(p + 5)});
  } else if (Es(libro, u'U')) {
    Anadir(d, {l.Texto(p), l.Texto(p + 1), l.Texto(p + 2), l.Int(p + 3), l.Texto(p + 4),
               l.Texto(p + 5), l.Texto(p + 6), l.Texto(p + 7), l.Texto(p + 8)});
  }
  return d;
}

}  // namespace Kendrum::Importacion
