#include "program/shell/controles/NombresPeriodo.h"

#include <array>

#include "library/data/General.h"
#include "program/shell/arranque/Globales.h"

namespace {

struct Nombre {
  const char16_t* castellano;
  const char16_t* euskera;
};

constexpr std::array<Nombre, 12> kMeses = {{
    {u"ENERO", u"URTARRILA"},
    {u"FEBRERO", u"OTSAILA"},
    {u"MARZO", u"MARTXOA"},
    {u"ABRIL", u"APIRILA"},
    {u"MAYO", u"MAITZA"},
    {u"JUNIO", u"EKAINA"},
    {u"JULIO", u"UZTAILA"},
    {u"AGOSTO", u"ABUZTUA"},
    {u"SEPTIEMBRE", u"IRAILA"},
    {u"OCTUBRE", u"URRIA"},
    {u"NOVIEMBRE", u"AZAROA"},
    {u"DICIEMBRE", u"ABENDUA"},
}};

// Indexed by the quarter's last month / 3 - 1.
constexpr std::array<Nombre, 4> kTrimestres = {{
    {u"1\u00BATRIMESTRE", u"1.HIRUHILEKOA"},
    {u"2\u00BATRIMESTRE", u"2.HIRUHILEKOA"},
    {u"3\u00BATRIMESTRE", u"3.HIRUHILEKOA"},
    {u"4\u00BATRIMESTRE", u"4.HIRUHILEKOA"},
}};

QString EnIdioma(const Nombre& nombre) {
  return QString::fromUtf16(BaseIdioma == 0 ? nombre.castellano : nombre.euskera);
}

}  // namespace

Kendrum::Valor NombrePeriodo(int16_t periodo, int16_t periodicidad) {
  if (periodicidad == 2) {
    if (periodo == 3 || periodo == 6 || periodo == 9 || periodo == 12)
      return EnIdioma(kTrimestres[periodo / 3 - 1]);
    return {};
  }
  if (periodo >= 1 && periodo <= 12) return EnIdioma(kMeses[periodo - 1]);
  return {};
}

QString NombreTipoDecl(const QString& tipo) {
  const QString marca = tipo.toUpper();
  const bool castellano = BaseIdioma == 0;
  if (marca == QStringLiteral("C"))
    return castellano ? QStringLiteral("COMPLEMENTARIA") : QStringLiteral("OSAGARRIA");
  if (marca == QStringLiteral("S"))
    return castellano ? QStringLiteral("SUSTITUTIVA") : QStringLiteral("ORDEZKOA");
  return QString();
}

QString FormatoDosDigitos(int16_t numero) { return Kendrum::General::DosDigitos(numero); }
