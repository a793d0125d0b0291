/*
 * Copies the text of a window's boxes into properties of the current model, reached by name, and
 * notes whether anything changed. For each box, RecogerFormulario passes key and text to
 * AsignarCampo, which picks the model by mode, stores the converted value and hands back the
 * previous one; MarcarModificado then compares the two. The model is looked up again at each step,
 * so nothing is kept here between calls.
 */
#include "program/shell/controles/Vinculacion.h"

#include <QObject>
#include <QWidget>

#include <array>

#include "library/data/Conversiones.h"
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/ventanas/RegistroModelos.h"

using Kendrum::Valor;

namespace {

enum class Tipo { Texto, Entero32, Entero16 };

// `clave` must be written in capitals: Buscar compares case exactly and RecogerFormulario
// upper-cases the Tag. `tipo` decides both how the text is converted and how the old value is read
// back.
struct Campo {
  const char* clave;
  const char* propiedad;
  Tipo tipo;
};

// The declarant's boxes.
constexpr std::array<Campo, 16> kDeclarante = {{
    {"NOMBRE", "nombre", Tipo::Texto},
    {"NIF", "NIF", Tipo::Texto},
    {"SIGLAS", "Siglas", Tipo::Texto},
    {"DOMICILIO", "Domicilio", Tipo::Texto},
    {"NUMERO", "Numero", Tipo::Entero32},
    {"LETRA", "Letra", Tipo::Texto},
    {"MANO", "Mano", Tipo::Texto},
    {"ESCALE", "Escal", Tipo::Texto},
    {"PISO", "Piso", Tipo::Texto},
    {"PROVIN", "CodProvin", Tipo::Entero16},
    {"MUNICI", "Municipio", Tipo::Texto},
    {"CODPOS", "CPost", Tipo::Entero32},
    {"TELEFO", "Telefono", Tipo::Texto},
    {"NOMPDC", "NombrePd", Tipo::Texto},
    {"TELPDC", "TelefonoPd", Tipo::Texto},
    {"NIFREP", "NIFRepLegal", Tipo::Texto},
}};

// The return's plain number boxes; its period and type boxes are read by name.
constexpr std::array<Campo, 3> kDeclaracion = {{
    {"EJERCICIO", "Ejercicio", Tipo::Entero32},
    {"SECDECI", "SECDECI", Tipo::Entero32},
    {"DECLANT", "DeclAnterior", Tipo::Entero32},
}};

// Every mode but kVincularDeclarante gets the return's model, so callers must rule out unknown
// modes first.
QObject* Modelo(int32_t modo) {
  return RegistroModelos::Obtener(modo == kVincularDeclarante
                                      ? QStringLiteral("objDeclarante")
                                      : QStringLiteral("objListaDeclaraciones"));
}

template <size_t N>
const Campo* Buscar(const std::array<Campo, N>& tabla, const QString& clave) {
  for (const Campo& campo : tabla)
    if (clave == QLatin1String(campo.clave)) return &campo;
  return nullptr;
}

// A box's text as the whole number of the property: what BC reads, rounded
// half to even; a number out of the property's range is fault 6.
QVariant Numero(const QString& texto, Tipo tipo) {
  // The target type sets the range: 40000 is stored in an Entero32 property but is a fault in an
  // Entero16 one, whose top is 32767.
  const double numero = BC(Valor(texto));
  if (tipo == Tipo::Entero16) return QVariant::fromValue(Kendrum::AEntero16(numero));
  return QVariant::fromValue(Kendrum::AEntero32(numero));
}

Valor Leido(const QVariant& valor, Tipo tipo) {
  switch (tipo) {
    case Tipo::Texto:
      return Valor(valor.toString());
    case Tipo::Entero32:
      return Valor(static_cast<int32_t>(valor.toInt()));
    case Tipo::Entero16:
      return Valor(static_cast<int16_t>(valor.toInt()));
  }
  return {};
}

Valor AsignarDeclarante(const QString& clave, const QString& texto) {
  const Campo* campo = Buscar(kDeclarante, clave);
  // Giving back the text itself makes MarcarModificado see no difference, so a box with an unknown
  // key does not mark the declarant.
  if (!campo) return Valor(texto);
  QObject* modelo = Modelo(kVincularDeclarante);
  // The old value has to be read before the write below, or the caller would compare the new value
  // with itself.
  Valor anterior = Leido(LeerPropiedad(modelo, campo->propiedad), campo->tipo);
  // With 0 turned into empty text, a box left empty over a stored 0 counts as unchanged.
  if (campo->tipo != Tipo::Texto) anterior = CB(anterior);
  // Numero runs before the property is written, so a number out of range leaves the old value in
  // place.
  EscribirPropiedad(modelo, campo->propiedad,
                    campo->tipo == Tipo::Texto ? QVariant(texto) : Numero(texto, campo->tipo));
  return anterior;
}

Valor AsignarDeclaracion(const QString& clave, const QString& texto) {
  QObject* modelo = Modelo(kVincularDeclaracion);
  if (const Campo* campo = Buscar(kDeclaracion, clave)) {
    const Valor anterior = Leido(LeerPropiedad(modelo, campo->propiedad), campo->tipo);
    EscribirPropiedad(modelo, campo->propiedad, Numero(texto, campo->tipo));
    return anterior;
  }
  // One text feeds two properties: Periodicidad, written as text, and Periodo, written as a
  // number. Only the old Periodo goes back to the caller.
  if (clave == u"PERIODO") {
    const Valor anterior = Leido(LeerPropiedad(modelo, "Periodo"), Tipo::Entero16);
    EscribirPropiedad(modelo, "Periodicidad", QString::number(PeriodicidadPeriodo(texto)));
    EscribirPropiedad(modelo, "Periodo", QVariant::fromValue(NumeroPeriodo(texto)));
    return anterior;
  }
  // The old type is whichever mark is set, with Complementaria looked at first; when both are
  // empty, the old value is empty text.
  if (clave == u"TIPO") {
    const QString complementaria = LeerPropiedad(modelo, "Complementaria").toString();
    const Valor anterior(complementaria.isEmpty() ? LeerPropiedad(modelo, "Sustitutiva").toString()
                                                  : complementaria);
    // A return is either complementary or substitutive, never both: the
    // chosen type sets its mark and clears the other one.
    const QString tipo = CodigoTipoDecl(texto);
    // Code "C" leaves Complementaria as "C" and Sustitutiva empty, "S" the reverse, and any other
    // code empties both.
    EscribirPropiedad(modelo, "Complementaria", tipo == u"C" ? tipo : QString());
    EscribirPropiedad(modelo, "Sustitutiva", tipo == u"S" ? tipo : QString());
    return anterior;
  }
  return {};
}

}  // namespace

// The text is put in capitals here too, for callers other than RecogerFormulario; the key is not,
// so they must pass it in capitals.
Valor AsignarCampo(int32_t modo, const QString& clave, const QString& texto) {
  if (modo == kVincularDeclarante) return AsignarDeclarante(clave, texto.toUpper());
  if (modo == kVincularDeclaracion) return AsignarDeclaracion(clave, texto.toUpper());
  return {};
}

// The mode is checked first because Modelo would take an unknown one for the return. As an
// example, " calle " against "CALLE" is no change.
void MarcarModificado(const QString& texto, const QString& anterior, int32_t modo) {
  if (modo != kVincularDeclarante && modo != kVincularDeclaracion) return;
  if (Kendrum::Recortar(texto).toUpper() != Kendrum::Recortar(anterior).toUpper())
    EscribirPropiedad(Modelo(modo), "Modificado", true);
}

// The search goes down through nested containers too. Boxes are stored and marked one by one, so a
// fault midway leaves the earlier ones already in the model, with its flag raised if they changed.
void RecogerFormulario(int32_t modo, QWidget* ventana) {
  for (QWidget* control : ventana->findChildren<QWidget*>()) {
    const QString nombre = control->objectName();
    if (!nombre.startsWith(QLatin1String("txt")) && !nombre.startsWith(QLatin1String("cn")))
      continue;
    const Valor anterior = AsignarCampo(modo, Tag(control).toUpper(), TextoCaja(control).toUpper());
    MarcarModificado(TextoCaja(control), anterior.Texto(), modo);
  }
}
