/*
 * Splits fixed-width record lines into numbered, named elements. The constexpr tables hold each
 * field's name, place and reading, LasTablas builds their run-time form once, and a row's index in
 * its table decides its element number. A declarant line goes through Llenar and Leer straight
 * into a Matriz. A declared line goes through the RegistroPartido constructor, which reads the
 * common part first and picks the book part by the book letter and year found there;
 * DesglosarRegistroDeclarado copies that result into a Matriz. Buscar looks up places in the same
 * tables.
 */
#include "library/validation/FormatoRegistro.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "library/data/Fallo.h"
#include "library/store/LecturaBuffer.h"
#include "library/validation/Importacion.h"
#include "library/validation/Lectura.h"

namespace Kendrum::Importacion {
namespace {

enum class Lectura : uint8_t {
  Tal,               // the characters as they stand
  Recortado,         // without leading and trailing blanks
  RecortadoDerecha,  // without trailing blanks
  Signo,             // through ConvertirSigno
  SignoRecortado,    // through ConvertirSigno, then without blanks
};

// One row of a layout table. Rows carry no element number: it follows from the row's index, so
// inserting or reordering rows renumbers elements and puts them out of step with the constants in
// Elemento.
struct Definicion {
  const char16_t* nombre;
  int posicion;  // from 1
  int longitud;
  Lectura lectura;
};

// A named field with its name built once, so that every split shares it.
struct Campo {
  QString nombre;
  int posicion;
  int longitud;
  Lectura lectura;
};

// Names refer to their literals: copying one into every split costs nothing.
QString Nombre(const char16_t* nombre) {
  // fromRawData keeps the pointer and copies nothing, which holds only because string literals
  // live as long as the program.
  return QString::fromRawData(reinterpret_cast<const QChar*>(nombre),
                              static_cast<qsizetype>(std::char_traits<char16_t>::length(nombre)));
}

std::vector<Campo> Campos(std::span<const Definicion> definiciones) {
  std::vector<Campo> campos;
  for (const Definicion& d : definiciones)
    campos.push_back({Nombre(d.nombre), d.posicion, d.longitud, d.lectura});
  return campos;
}

// Row k is element k + 1, 23 rows for kElementosDeclarante. The fields follow one another without
// a gap from position 1 to 497, just before kSelloDeclarante at 498.
constexpr Definicion kDeclarante[] = {
    {u"TIPOREG", 1, 1, Lectura::Tal},
    {u"MODELO", 2, 3, Lectura::Tal},
    {u"EJERCICIO", 5, 4, Lectura::Tal},
    {u"NIFDTE", 9, 9, Lectura::Recortado},
    {u"NOMBRE", 18, 40, Lectura::Recortado},
    {u"TS", 58, 1, Lectura::Recortado},
    {u"TELEFONO", 59, 9, Lectura::Recortado},
    {u"NOMBREPC", 68, 40, Lectura::Recortado},
    {u"DECLMOD", 108, 3, Lectura::Tal},
    {u"DECLEJE", 111, 4, Lectura::Tal},
    {u"DECLPER", 115, 2, Lectura::Tal},
    {u"DECLNUM", 117, 4, Lectura::Tal},
    {u"DECLCOM", 121, 1, Lectura::Recortado},
    {u"DECLSUS", 122, 1, Lectura::Recortado},
    {u"DECLIDA", 123, 13, Lectura::Tal},
    {u"PERIODO", 136, 2, Lectura::Recortado},
    {u"NUMREG", 138, 9, Lectura::Tal},
    {u"TOTALBI", 147, 18, Lectura::Signo},
    {u"TOTALCUO", 165, 18, Lectura::Signo},
    {u"TOTALFAC", 183, 18, Lectura::Signo},
    {u"BLANCOS", 201, 190, Lectura::SignoRecortado},
    {u"NIFREP", 391, 9, Lectura::Recortado},
    {u"BLANCOS", 400, 98, Lectura::SignoRecortado},
};

// Elements 1 to 21, filling positions 1 to 235; the book parts then start at 236. The order must
// match Elemento: CDTL has index 10 here and is element 11 there.
constexpr Definicion kComunes[] = {
    {u"TIPOREG", 1, 1, Lectura::Recortado},     {u"MODELO", 2, 3, Lectura::Recortado},
    {u"EJERCICIO", 5, 4, Lectura::Recortado},   {u"NIFDTE", 9, 9, Lectura::Recortado},
    {u"NIF", 18, 9, Lectura::Recortado},        {u"NREP", 27, 9, Lectura::Recortado},
    {u"NOMBRE", 36, 40, Lectura::Recortado},    {u"PAIS", 76, 2, Lectura::Recortado},
    {u"CNIPR", 78, 1, Lectura::Recortado},      {u"NIFDPR", 79, 20, Lectura::RecortadoDerecha},
    {u"CDTL", 99, 1, Lectura::Recortado},       {u"CDO", 100, 1, Lectura::Recortado},
    {u"FDE", 101, 8, Lectura::Recortado},       {u"FDO", 109, 8, Lectura::Recortado},
    {u"TIPOIMP", 117, 5, Lectura::Tal},         {u"BIMP", 122, 14, Lectura::Signo},
    {u"CUOTA", 136, 14, Lectura::Signo},        {u"IMPTF", 150, 14, Lectura::Signo},
    {u"BASEIMPCOSTE", 164, 14, Lectura::Signo}, {u"IDFACTURA", 178, 40, Lectura::Recortado},
    {u"NODEREG", 218, 18, Lectura::Recortado},
};

// Issued invoices: 22 to 27 always, 28 to 32 from 2012, 33 to 36 from 2014
// (the mark, element 37, follows its own rule).
constexpr Definicion kEmitidas[] = {
    {u"PFE_NOFAC", 236, 8, Lectura::Tal},      {u"PFE_NOREG", 244, 2, Lectura::Tal},
    {u"PFE_IIA", 246, 80, Lectura::Recortado}, {u"PFE_IFR", 326, 40, Lectura::Recortado},
    {u"PFE_TRE", 366, 5, Lectura::Tal},        {u"PFE_CRE", 371, 14, Lectura::Signo},
    {u"PFE_SDI", 385, 1, Lectura::Tal},        {u"PFE_REFCAT", 386, 25, Lectura::Tal},
    {u"PFE_IPM", 411, 15, Lectura::Tal},       {u"PFE_EJERMET", 426, 4, Lectura::Tal},
    {u"PFE_IPPTDI", 430, 15, Lectura::Tal},    {u"PFE_FMC", 445, 8, Lectura::Tal},
    {u"PFE_IC", 453, 13, Lectura::Signo},      {u"PFE_MC", 466, 1, Lectura::Tal},
    {u"PFE_MC_CC", 467, 32, Lectura::Tal},
};

// Received invoices: 22 to 25 always, 26 to 29 from 2014 (the mark, element
// 30, follows its own rule).
constexpr Definicion kRecibidas[] = {
    {u"PFR_NOFAC", 236, 18, Lectura::Tal},     {u"PFR_NOREG", 254, 2, Lectura::Tal},
    {u"PFR_IIA", 256, 80, Lectura::Recortado}, {u"PFR_CD", 336, 14, Lectura::Signo},
    {u"PFR_FMP", 350, 8, Lectura::Tal},        {u"PFR_IP", 358, 13, Lectura::Signo},
    {u"PFR_MP", 371, 1, Lectura::Tal},         {u"PFR_MP_CC", 372, 32, Lectura::Tal},
};

constexpr Definicion kBienesInversion[] = {
    {u"PBI_PAD", 236, 3, Lectura::Tal},        {u"PBI_RAD", 239, 14, Lectura::Signo},
    {u"PBI_IDE", 253, 40, Lectura::Recortado}, {u"PBI_RADE", 293, 14, Lectura::Signo},
    {u"PBI_FIU", 307, 8, Lectura::Tal},        {u"PBI_IDBIEN", 315, 17, Lectura::Recortado},
};

constexpr Definicion kIntracomunitarias[] = {
    {u"PDOI_TOI", 236, 1, Lectura::Recortado},      {u"PDOI_CD", 237, 1, Lectura::Recortado},
    {u"PDOI_CEM", 238, 2, Lectura::Recortado},      {u"PDOI_PDE", 240, 3, Lectura::Tal},
    {u"PDOI_DESBIEN", 243, 35, Lectura::Recortado}, {u"PDOI_DOI", 278, 40, Lectura::Recortado},
    {u"PDOI_POI", 318, 22, Lectura::Recortado},     {u"PDOI_CP", 340, 10, Lectura::Recortado},
    {u"PDOI_OFOD", 350, 135, Lectura::Recortado},
};

// The cash-criterion mark is written in two characters and read in the
// second, the element that the split names PFE_MAR for both books.
constexpr Definicion kMarcas[] = {
    {u"PFE_MAR", 499, 2, Lectura::Tal},
    {u"PFR_MAR", 404, 2, Lectura::Tal},
};

// RegistroPartido hands out the addresses of these names, so the vectors must not change once
// built.
struct Tablas {
  std::vector<Campo> declarante = Campos(kDeclarante);
  std::vector<Campo> comunes = Campos(kComunes);
  std::vector<Campo> emitidas = Campos(kEmitidas);
  std::vector<Campo> recibidas = Campos(kRecibidas);
  std::vector<Campo> bienes = Campos(kBienesInversion);
  std::vector<Campo> intracomunitarias = Campos(kIntracomunitarias);
  QString marca = Nombre(u"PFE_MAR");
};

const Tablas& LasTablas() {
  static const Tablas tablas;
  return tablas;
}

// Positions `posicion` (from 1) to `posicion + longitud - 1` of the line, as
// far as the line reaches.
QStringView Trozo(const QString& linea, int posicion, int longitud) {
  const qsizetype inicio = posicion - 1;
  if (inicio >= linea.size()) return {};
  // The width is cut to what is left, since sliced needs a range inside the text: in a line of 10
  // characters, position 9 with width 9 gives start 8 and min(9, 2) = 2 characters.
  return QStringView(linea).sliced(inicio, std::min<qsizetype>(longitud, linea.size() - inicio));
}

QString Leer(const QString& linea, const Campo& campo) {
  const QStringView trozo = Trozo(linea, campo.posicion, campo.longitud);
  switch (campo.lectura) {
    case Lectura::Tal:
      return trozo.toString();
    case Lectura::Recortado:
      return SinBlancos(trozo).toString();
    case Lectura::RecortadoDerecha:
      return SinBlancosDerecha(trozo).toString();
    case Lectura::Signo:
      return ConvertirSigno(trozo.toString());
    case Lectura::SignoRecortado:
      // The conversion comes before the trimming because the sign position is the first character
      // of the field, not of the trimmed text: "  -5" starts with a blank and ends as "-5",
      // whereas trimming first would give "&5".
      return SinBlancos(ConvertirSigno(trozo.toString())).toString();
  }
  return {};
}

void Poner(Matriz& campos, int elemento, QString valor, const QString& nombre) {
  campos(elemento, 0) = std::move(valor);
  campos(elemento, 1) = nombre;
}

// Fills elements `primero` onwards from `definicion[desde, hasta)`.
void Llenar(Matriz& campos, const QString& linea, const std::vector<Campo>& definicion,
            size_t desde, size_t hasta, int primero) {
  // `k` indexes the table and is added to `primero`, so `primero` is the element of row 0, not of
  // row `desde`.
  for (size_t k = desde; k < hasta; ++k)
    Poner(campos, primero + static_cast<int>(k), Leer(linea, definicion[k]), definicion[k].nombre);
}

// The first field of `tablas` named `nombre`.
PosicionCampo Buscar(std::initializer_list<std::span<const Definicion>> tablas,
                     QStringView nombre) {
  // Takes the first match in the order given: the declarant's two BLANCOS fields share a name, and
  // the lookup answers the one at 201 with width 190.
  for (std::span<const Definicion> tabla : tablas)
    for (const Definicion& d : tabla)
      if (nombre == QStringView(d.nombre)) return {d.posicion, d.longitud};
  LanzarFallo(FalloArgumento, nombre.toString());
}

}  // namespace

PosicionCampo PosicionDeclarante(QStringView nombre) { return Buscar({kDeclarante}, nombre); }

PosicionCampo PosicionDeclarado(QStringView nombre) {
  return Buscar({kComunes, kEmitidas, kRecibidas, kBienesInversion, kIntracomunitarias, kMarcas},
                nombre);
}

std::vector<std::pair<int, QString>> NombresDeclarado() {
  const Tablas& t = LasTablas();
  // The two marks have no row in the book tables, so they are added by hand. Numbers repeat in the
  // list because the books reuse them: 30 is the received mark, PFE_IPM and PDOI_OFOD.
  std::vector<std::pair<int, QString>> nombres = {{Elemento::PFE_MAR, t.marca},
                                                  {Elemento::PFR_MAR, t.marca}};
  int elemento = 1;
  for (const Campo& c : t.comunes) nombres.emplace_back(elemento++, c.nombre);
  for (const auto* libro : {&t.emitidas, &t.recibidas, &t.bienes, &t.intracomunitarias}) {
    elemento = Elemento::PrimeroLibro;
    for (const Campo& c : *libro) nombres.emplace_back(elemento++, c.nombre);
  }
  return nombres;
}

Matriz DesglosarRegistroDeclarante(const QString& linea) {
  const Tablas& t = LasTablas();
  Matriz campos = Matriz::Tabla(0, kElementosDeclarante, 0, 1);
  Llenar(campos, linea, t.declarante, 0, t.declarante.size(), 1);
  return campos;
}

// Returns the field's own view when no conversion is needed, so only converted amounts take a slot
// of signos_ and the line is never written to. It must give the same result as ConvertirSigno:
// "N0000000012345" comes back as "-0000000012345".
QStringView RegistroPartido::ConSigno(QStringView trozo) {
  const char16_t primero = trozo.isEmpty() ? u' ' : trozo[0].unicode();
  if (primero != u'-' && primero != u'N' && primero != u'n') return trozo;
  // Only a field of at most kAnchoSigno characters is a signed amount of a
  // declared record, and a record has no more than kSignos of them.
  if (usados_ == kSignos || trozo.size() > kAnchoSigno) LanzarFallo(FalloSubindice);
  // A slot is never reused, since a view in textos_ keeps pointing into it. The tables need at
  // most six of the eight: four common amounts and two of a book.
  char16_t* destino = signos_[usados_++];
  std::copy(trozo.utf16(), trozo.utf16() + trozo.size(), destino);
  destino[0] = primero == u'-' ? u'&' : u'-';
  return QStringView(destino, trozo.size());
}

RegistroPartido::RegistroPartido(const QString& linea, bool estatal) {
  const Tablas& t = LasTablas();
  const auto llenar = [&](const std::vector<Campo>& definicion, size_t desde, size_t hasta,
                          int primero) {
    for (size_t k = desde; k < hasta; ++k) {
      const Campo& campo = definicion[k];
      const QStringView trozo = Trozo(linea, campo.posicion, campo.longitud);
      QStringView texto;
      switch (campo.lectura) {
        case Lectura::Tal:
          texto = trozo;
          break;
        case Lectura::Recortado:
          texto = SinBlancos(trozo);
          break;
        case Lectura::RecortadoDerecha:
          texto = SinBlancosDerecha(trozo);
          break;
        case Lectura::Signo:
        case Lectura::SignoRecortado:
          texto = ConSigno(trozo);
          break;
      }
      const int elemento = primero + static_cast<int>(k);
      textos_[elemento] = texto;
      nombres_[elemento] = &campo.nombre;
      // Set even when the line ends before the field: such an element is present with an empty
      // text, unlike one that the book or exercise leaves out.
      presentes_[elemento] = true;
    }
  };
  // The cash-criterion mark: "S" for a state-layout record with a cash key,
  // otherwise the last character of the mark's place.
  const auto marca = [&](int elemento, const Definicion& lugar) {
    // Reads CDO, so the common part must be filled before. The character taken is the last of the
    // place: 499 + 2 - 1 = 500 for issued invoices, 404 + 2 - 1 = 405 for received ones.
    textos_[elemento] = estatal && Almacen::EsClaveCobroPago(textos_[Elemento::CDO])
                            ? QStringView(u"S")
                            : Trozo(linea, lugar.posicion + lugar.longitud - 1, 1);
    nombres_[elemento] = &t.marca;
    presentes_[elemento] = true;
  };

  // This must come first: the book letter, the exercise and the cash key used below are taken from
  // textos_, not from the line.
  llenar(t.comunes, 0, t.comunes.size(), 1);
  // A letter matched by none of the branches leaves elements 22 to 37 without a value.
  const QStringView libro = textos_[Elemento::CDTL];
  const int primero = Elemento::PrimeroLibro;
  if (UnoDe(libro, u"EFRS")) {
    // A year that is not a number gates like one before 2012: the checks
    // reject it on their own (code 43), as they reject one in exponent form,
    // which is compared as read, without a conversion it could overflow.
    const double ejercicio = ValorNumerico(textos_[Elemento::EJERCICIO]).value_or(0);
    if (UnoDe(libro, u"EF")) {
      llenar(t.emitidas, 0, 6, primero);
      // `primero` stays 22 for a later range because the row index is added to it: rows 6 to 10
      // become elements 28 to 32. The year gates add up, so 2014 fills all three ranges.
      if (ejercicio >= 2012) llenar(t.emitidas, 6, 11, primero);
      if (ejercicio >= 2014) {
        llenar(t.emitidas, 11, 15, primero);
        marca(Elemento::PFE_MAR, kMarcas[0]);
      }
    } else {
      llenar(t.recibidas, 0, 4, primero);
      if (ejercicio >= 2014) {
        llenar(t.recibidas, 4, 8, primero);
        marca(Elemento::PFR_MAR, kMarcas[1]);
      }
    }
  } else if (UnoDe(libro, u"IJ")) {
    llenar(t.bienes, 0, t.bienes.size(), primero);
  } else if (Es(libro, u'U')) {
    llenar(t.intracomunitarias, 0, t.intracomunitarias.size(), primero);
  }
}

RegistroPartido::RegistroPartido(const Matriz& campos) {
  // The arrays end at element 37, so further rows are ignored; a shorter table leaves the rest
  // without a value.
  const int ultimo = std::min(campos.UBound(1), kElementosDeclarado);
  for (int e = 1; e <= ultimo; ++e) {
    const Valor& valor = campos(e, 0);
    if (const QString* texto = valor.SiTexto()) {
      textos_[e] = *texto;
    } else if (!valor.EsVacio()) {
      // The array is allocated once at its full size, so its strings never move and a view of one
      // holds while later elements are converted.
      if (!convertidos_)
        convertidos_ = std::make_unique<std::array<QString, kElementosDeclarado + 1>>();
      (*convertidos_)[e] = valor.Texto();
      textos_[e] = (*convertidos_)[e];
    }
    // An empty text counts as a value; only an empty cell does not.
    presentes_[e] = !valor.EsVacio();
    nombres_[e] = campos(e, 1).SiTexto();
  }
}

Matriz DesglosarRegistroDeclarado(const QString& linea, bool estatal) {
  // Going through the view form makes both splits read a line by one set of rules. `registro` ends
  // on return, and its converted amounts with it, hence the toString copies below.
  const RegistroPartido registro(linea, estatal);
  Matriz campos = Matriz::Tabla(0, kElementosDeclarado, 0, 1);
  for (int e = 1; e <= kElementosDeclarado; ++e) {
    if (!registro.Presente(e)) continue;
    campos(e, 0) = registro.Texto(e).toString();
    campos(e, 1) = *registro.Nombre(e);
  }
  return campos;
}

}  // namespace Kendrum::Importacion
