/*
 * Checks how text from a window's boxes reaches the declarant model (mode 1) or the return model
 * (mode 2) under a text key. AsignarCampo stores one value and answers the former one,
 * MarcarModificado compares such a pair and raises the model's Modificado, and RecogerFormulario
 * is tried on whole windows. The cases name fields by text, and Leer and Poner resolve those names
 * through Buscar. The models are shared objects, so the fixture resets the fields used before each
 * test.
 */
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/returns/Modelos.h"
#include "program/returns/Vinculacion.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/TextoControl.h"
#include "tests/support/program/Regional.h"

using Kendrum::Valor;

namespace {

// The two models. The cases name the fields by their member names, so that
// one table of cases serves every kind of field.
QObject* Declarante() { return &objDeclarante(); }
QObject* Declaracion() { return &objListaDeclaraciones(); }

// A member of a model, read and written as a QVariant.
struct Campo {
  std::function<QVariant()> leer;
  std::function<void(const QVariant&)> poner;
};

// Pairs a reader and a writer for one member. Both lambdas hold a reference to the model, so a
// Campo must not outlive it. The writer converts to T, and a variant that cannot be converted
// would store a default T.
template <class M, class T>
Campo De(M& modelo, T M::*miembro) {
  return {[&modelo, miembro] { return QVariant::fromValue(modelo.*miembro); },
          [&modelo, miembro](const QVariant& v) { modelo.*miembro = v.value<T>(); }};
}

// Tells the models apart by address and takes whatever is not the declarant for the return. Both
// tables have a "Modificado", so the pointer decides which flag is meant. A misspelt name makes
// at() throw, which fails the test instead of passing unseen.
Campo Buscar(QObject* modelo, const char* nombre) {
  const QByteArray n(nombre);
  if (modelo == Declarante()) {
    cDeclarante& d = objDeclarante();
    const std::map<QByteArray, Campo> campos = {
        {"nombre", De(d, &cDeclarante::nombre)},
        {"NIF", De(d, &cDeclarante::NIF)},
        {"Siglas", De(d, &cDeclarante::Siglas)},
        {"Municipio", De(d, &cDeclarante::Municipio)},
        {"NIFRepLegal", De(d, &cDeclarante::NIFRepLegal)},
        {"Numero", De(d, &cDeclarante::Numero)},
        {"CPost", De(d, &cDeclarante::CPost)},
        {"CodProvin", De(d, &cDeclarante::CodProvin)},
        {"Modificado", De(d, &cDeclarante::Modificado)},
    };
    return campos.at(n);
  }
  cListaDeclaraciones& d = objListaDeclaraciones();
  const std::map<QByteArray, Campo> campos = {
      {"Ejercicio", De(d, &cListaDeclaraciones::Ejercicio)},
      {"SECDECI", De(d, &cListaDeclaraciones::SECDECI)},
      {"DeclAnterior", De(d, &cListaDeclaraciones::DeclAnterior)},
      {"Periodo", De(d, &cListaDeclaraciones::Periodo)},
      {"Periodicidad", De(d, &cListaDeclaraciones::Periodicidad)},
      {"Complementaria", De(d, &cListaDeclaraciones::Complementaria)},
      {"Sustitutiva", De(d, &cListaDeclaraciones::Sustitutiva)},
      {"Modificado", De(d, &cListaDeclaraciones::Modificado)},
  };
  return campos.at(n);
}

QVariant Leer(QObject* modelo, const char* campo) { return Buscar(modelo, campo).leer(); }
void Poner(QObject* modelo, const char* campo, const QVariant& valor) {
  Buscar(modelo, campo).poner(valor);
}

class VinculacionTest : public ::testing::Test {
 protected:
  // AsignarCampo answers the former value, so a field left over from another test would change the
  // expected answers. Every field the cases touch goes back to empty, 0 or false.
  void SetUp() override {
    for (const char* p : {"nombre", "NIF", "Siglas", "Municipio", "NIFRepLegal"})
      Poner(Declarante(), p, QString());
    for (const char* p : {"Numero", "CPost"}) Poner(Declarante(), p, 0);
    // The province and the period are 16-bit fields, so the variant is built with that type.
    Poner(Declarante(), "CodProvin", QVariant::fromValue<qint16>(0));
    Poner(Declarante(), "Modificado", false);
    for (const char* p : {"Ejercicio", "SECDECI", "DeclAnterior"}) Poner(Declaracion(), p, 0);
    Poner(Declaracion(), "Periodo", QVariant::fromValue<qint16>(0));
    for (const char* p : {"Periodicidad", "Complementaria", "Sustitutiva"})
      Poner(Declaracion(), p, QString());
    Poner(Declaracion(), "Modificado", false);
  }

  // The decimal texts "2.5" and "3.5" need a locale whose decimal separator is the point.
  Prueba::Regional regional_{QLocale(QLocale::English, QLocale::UnitedStates)};
};

// The rows run in order on one model, so each former value is what an earlier row stored: the
// second NOMBRE expects "ACME SL". A number field holding 0 answers an empty text, not 0. Halves
// go to the even neighbour, so "2.5" stores 2 and "3.5" stores 4, and "abc" stores 0.
TEST_F(VinculacionTest, DeclarantKeysStoreTheirFieldsAndAnswerTheFormerValue) {
  const struct {
    const char* clave;
    const char* texto;
    const char* propiedad;
    QVariant guardado;
    Valor anterior;
  } casos[] = {
      {"NOMBRE", "acme sl", "nombre", QStringLiteral("ACME SL"), Valor(QString())},
      {"NOMBRE", "otra", "nombre", QStringLiteral("OTRA"), Valor(QStringLiteral("ACME SL"))},
      {"NIF", "12345678z", "NIF", QStringLiteral("12345678Z"), Valor(QString())},
      {"SIGLAS", "av", "Siglas", QStringLiteral("AV"), Valor(QString())},
      {"MUNICI", "gasteiz", "Municipio", QStringLiteral("GASTEIZ"), Valor(QString())},
      {"NIFREP", "99999999r", "NIFRepLegal", QStringLiteral("99999999R"), Valor(QString())},
      {"NUMERO", "12", "Numero", 12, Valor(QString())},
      {"NUMERO", "", "Numero", 0, Valor(int32_t{12})},
      {"NUMERO", "abc", "Numero", 0, Valor(QString())},
      {"NUMERO", "2.5", "Numero", 2, Valor(QString())},
      {"NUMERO", "3.5", "Numero", 4, Valor(int32_t{2})},
      {"CODPOS", "01001", "CPost", 1001, Valor(QString())},
      {"PROVIN", "01", "CodProvin", QVariant::fromValue<qint16>(1), Valor(QString())},
      {"PROVIN", "20", "CodProvin", QVariant::fromValue<qint16>(20), Valor(int16_t{1})},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(AsignarCampo(1, QString::fromLatin1(caso.clave), QString::fromLatin1(caso.texto)),
              caso.anterior)
        << caso.clave << " " << caso.texto;
    EXPECT_EQ(Leer(Declarante(), caso.propiedad), caso.guardado) << caso.clave << " " << caso.texto;
  }
}

// The answer for an unknown key depends on the mode: mode 1 gives back the text in capitals, mode
// 2 and unknown modes give an empty value. Keys are matched by exact case here, so "nombre" is not
// NOMBRE.
TEST_F(VinculacionTest, AKeyTheModeDoesNotKnowSetsNothing) {
  EXPECT_EQ(AsignarCampo(1, QStringLiteral("EJERCICIO"), QStringLiteral("2015")),
            Valor(QStringLiteral("2015")));
  EXPECT_EQ(AsignarCampo(1, QString(), QStringLiteral("texto")), Valor(QStringLiteral("TEXTO")));
  EXPECT_EQ(AsignarCampo(1, QStringLiteral("nombre"), QStringLiteral("x")),
            Valor(QStringLiteral("X")));
  EXPECT_TRUE(Leer(Declarante(), "nombre").toString().isEmpty());
  EXPECT_TRUE(AsignarCampo(2, QStringLiteral("NOMBRE"), QStringLiteral("x")).EsVacio());
  EXPECT_TRUE(AsignarCampo(2, QString(), QStringLiteral("x")).EsVacio());
  for (int32_t modo : {0, 3, -1}) {
    EXPECT_TRUE(AsignarCampo(modo, QStringLiteral("NOMBRE"), QStringLiteral("x")).EsVacio());
    EXPECT_TRUE(AsignarCampo(modo, QStringLiteral("EJERCICIO"), QStringLiteral("2015")).EsVacio());
  }
  // Checked after all the calls, so that none of them can have stored anything on its way to an
  // answer.
  EXPECT_TRUE(Leer(Declarante(), "nombre").toString().isEmpty());
  EXPECT_EQ(Leer(Declaracion(), "Ejercicio").toInt(), 0);
}

// Unlike the declarant's numbers, a return field holding 0 answers the number 0 and not an empty
// text.
TEST_F(VinculacionTest, ReturnKeysStoreTheHeader) {
  EXPECT_EQ(AsignarCampo(2, QStringLiteral("EJERCICIO"), QStringLiteral("2015")),
            Valor(int32_t{0}));
  EXPECT_EQ(AsignarCampo(2, QStringLiteral("EJERCICIO"), QStringLiteral("2016")),
            Valor(int32_t{2015}));
  EXPECT_EQ(AsignarCampo(2, QStringLiteral("SECDECI"), QStringLiteral("3")), Valor(int32_t{0}));
  EXPECT_EQ(AsignarCampo(2, QStringLiteral("DECLANT"), QStringLiteral("2")), Valor(int32_t{0}));
  EXPECT_EQ(Leer(Declaracion(), "Ejercicio").toInt(), 2016);
  EXPECT_EQ(Leer(Declaracion(), "SECDECI").toInt(), 3);
  EXPECT_EQ(Leer(Declaracion(), "DeclAnterior").toInt(), 2);
}

// The empty name is treated like the unknown "TERCERO": it stores period 0 and periodicity "0".
TEST_F(VinculacionTest, APeriodNameGivesItsNumberAndPeriodicity) {
  const struct {
    const char* nombre;
    int periodo;
    const char* periodicidad;
  } casos[] = {
      {"2\u00BATRIMESTRE", 6, "2"},
      {"4.HIRUHILEKOA", 12, "2"},
      {"MARZO", 3, "1"},
      {"abendua", 12, "1"},
      {"3\u00BAtrimestre", 9, "2"},
      {"TERCERO", 0, "0"},
      {"", 0, "0"},
  };
  // Carries the period stored by one row into the next as its expected former value, starting from
  // the 0 of the set-up. MARZO, for instance, must answer the 12 of the fourth quarter before it.
  int16_t antes = 0;
  for (const auto& caso : casos) {
    EXPECT_EQ(AsignarCampo(2, QStringLiteral("PERIODO"), QString::fromUtf8(caso.nombre)),
              Valor(antes))
        << caso.nombre;
    EXPECT_EQ(Leer(Declaracion(), "Periodo").toInt(), caso.periodo) << caso.nombre;
    EXPECT_EQ(Leer(Declaracion(), "Periodicidad").toString(), QLatin1String(caso.periodicidad))
        << caso.nombre;
    antes = static_cast<int16_t>(caso.periodo);
  }
}

// The former value is the letter of the mark that was set, or an empty text for none. With both
// marks set, "C" is the one answered.
TEST_F(VinculacionTest, ATypeSetsExactlyOneMark) {
  const struct {
    const char* comp;
    const char* sust;
    const char* nombre;
    const char* anterior;
    const char* compDespues;
    const char* sustDespues;
  } casos[] = {
      {"", "S", "COMPLEMENTARIA", "S", "C", ""},
      {"C", "", "sustitutiva", "C", "", "S"},
      {"", "", "OSAGARRIA", "", "C", ""},
      {"", "", "ORDEZKOA", "", "", "S"},
      {"C", "S", "", "C", "", ""},
      {"C", "", "NORMAL", "C", "", ""},
  };
  for (const auto& caso : casos) {
    // Written straight into the model before each call, so every row starts from its own marks.
    Poner(Declaracion(), "Complementaria", QString::fromLatin1(caso.comp));
    Poner(Declaracion(), "Sustitutiva", QString::fromLatin1(caso.sust));
    EXPECT_EQ(AsignarCampo(2, QStringLiteral("TIPO"), QString::fromLatin1(caso.nombre)),
              Valor(QString::fromLatin1(caso.anterior)))
        << caso.nombre;
    EXPECT_EQ(Leer(Declaracion(), "Complementaria").toString(), QLatin1String(caso.compDespues))
        << caso.nombre;
    EXPECT_EQ(Leer(Declaracion(), "Sustitutiva").toString(), QLatin1String(caso.sustDespues))
        << caso.nombre;
  }
}

// The limit is that of the field, not of the text: 40000 is too large for the 16-bit province,
// whose maximum is 32767, but would fit the 32-bit number.
TEST_F(VinculacionTest, ANumberTooLargeForItsFieldIsAnOverflow) {
  const std::pair<const char*, const char*> casos[] = {
      {"CODPOS", "99999999999"}, {"PROVIN", "40000"}, {"NUMERO", "2147483648"}};
  for (const auto& [clave, texto] : casos) {
    try {
      AsignarCampo(1, QLatin1String(clave), QLatin1String(texto));
      // Reached only if the call did not throw. ADD_FAILURE records the failure and lets the
      // remaining cases run.
      ADD_FAILURE() << clave << " took " << texto;
    } catch (const Kendrum::Fallo& f) {
      EXPECT_EQ(f.Numero(), Kendrum::FalloDesbordamiento) << clave;
    }
  }
  try {
    AsignarCampo(2, QStringLiteral("EJERCICIO"), QStringLiteral("99999999999"));
    ADD_FAILURE() << "no overflow";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloDesbordamiento);
  }
  // The largest province that fits is accepted. The empty former value also shows that the
  // rejected 40000 left the field at 0.
  EXPECT_EQ(AsignarCampo(1, QStringLiteral("PROVIN"), QStringLiteral("32767")), Valor(QString()));
}

// The comparison is between texts, not numbers: "012" against "12" is a change, whereas " ACME "
// against "ACME" is not.
TEST_F(VinculacionTest, AChangeIsTheTextAgainstTheFormerValueTrimmedInAnyCase) {
  const struct {
    const char* texto;
    const char* anterior;
    bool cambia;
  } casos[] = {
      {"acme", "ACME", false}, {" ACME ", "ACME", false}, {"", "", false},          {"", "0", true},
      {"012", "12", true},     {"01001", "1001", true},   {"ACME", "ACMe ", false}, {"B", "", true},
  };
  for (const auto& caso : casos) {
    for (int32_t modo : {1, 2}) {
      QObject* modelo = modo == 1 ? Declarante() : Declaracion();
      // MarcarModificado raises the flag but does not lower it, so each case has to start with it
      // down.
      Poner(modelo, "Modificado", false);
      MarcarModificado(QLatin1String(caso.texto), QLatin1String(caso.anterior), modo);
      EXPECT_EQ(Leer(modelo, "Modificado").toBool(), caso.cambia)
          << caso.texto << "/" << caso.anterior << " mode " << modo;
    }
  }
  // Equal texts leave a raised flag as it was, and a mode of 0 marks nothing even when the texts
  // differ.
  Poner(Declarante(), "Modificado", true);
  MarcarModificado(QStringLiteral("A"), QStringLiteral("A"), 1);
  EXPECT_TRUE(Leer(Declarante(), "Modificado").toBool());
  Poner(Declarante(), "Modificado", false);
  MarcarModificado(QStringLiteral("A"), QStringLiteral("B"), 0);
  EXPECT_FALSE(Leer(Declarante(), "Modificado").toBool());
}

// A window with bound boxes, an unbound one and controls that take no part.
class Ventana : public QWidget {
 public:
  Ventana() {
    Caja("txtNombre", "NOMBRE", "acme");
    Caja("TxtOtro", "NIF", "not bound: the prefix is case-sensitive");
    Caja("lblNif", "NIF", "not bound: a label");
    numero_ = new CajaNum(this);
    numero_->setObjectName(QStringLiteral("cnuNumero"));
    // The key is in small letters, yet the window test expects Numero to receive the 7. On this
    // route case does not matter, although AsignarCampo called directly does not recognise
    // "nombre".
    PonerTag(numero_, QStringLiteral("numero"));
  }
  // The window owns the box as its Qt parent. An empty tag gives a box that is collected but has
  // no key; the pointer is returned so that a test can change the text later.
  QLineEdit* Caja(const char* nombre, const char* tag, const char* texto) {
    auto* caja = new QLineEdit(QString::fromLatin1(texto), this);
    caja->setObjectName(QLatin1String(nombre));
    PonerTag(caja, QLatin1String(tag));
    return caja;
  }
  CajaNum* numero_;
};

TEST_F(VinculacionTest, AWindowBindsItsBoxesAndMarksTheDeclarantOnlyWhenAValueChanged) {
  Ventana ventana;
  ventana.numero_->setText(QStringLiteral("7"));
  // Both "acme" over an empty name and "7" over 0 are changes, so this first pass must raise the
  // flag.
  RecogerFormulario(1, &ventana);
  EXPECT_EQ(Leer(Declarante(), "nombre").toString(), QStringLiteral("ACME"));
  EXPECT_EQ(Leer(Declarante(), "Numero").toInt(), 7);
  EXPECT_TRUE(Leer(Declarante(), "NIF").toString().isEmpty());
  EXPECT_TRUE(Leer(Declarante(), "Modificado").toBool());

  Poner(Declarante(), "Modificado", false);
  // The same boxes again: "acme" now meets "ACME" and "7" meets 7, so nothing counts as changed.
  RecogerFormulario(1, &ventana);
  EXPECT_FALSE(Leer(Declarante(), "Modificado").toBool());

  // Without a key, mode 1 answers the text itself, which compares equal and marks nothing. Mode 2
  // answers an empty value, so the same "free text" counts as a change there.
  auto* libre = ventana.Caja("txtLibre", "", "free text");
  RecogerFormulario(1, &ventana);
  EXPECT_FALSE(Leer(Declarante(), "Modificado").toBool());

  // The same box in the return's mode: a box without a key marks it.
  RecogerFormulario(2, &ventana);
  EXPECT_TRUE(Leer(Declaracion(), "Modificado").toBool());
  Poner(Declaracion(), "Modificado", false);
  // In mode 2 the keys NOMBRE and numero are unknown too, so every collected box has to be empty
  // for the flag to stay down. The two boxes that are not bound keep their text, which shows that
  // they are not read.
  libre->clear();
  ventana.findChild<QLineEdit*>(QStringLiteral("txtNombre"))->clear();
  ventana.numero_->clear();
  RecogerFormulario(2, &ventana);
  EXPECT_FALSE(Leer(Declaracion(), "Modificado").toBool());

  Poner(Declarante(), "Modificado", false);
  // Mode 0 belongs to neither model, so the emptied name box must not wipe the stored "ACME".
  RecogerFormulario(0, &ventana);
  EXPECT_FALSE(Leer(Declarante(), "Modificado").toBool());
  EXPECT_EQ(Leer(Declarante(), "nombre").toString(), QStringLiteral("ACME"));
}

// The former value of a period is its number, so "MARZO" is compared with 3 and differs even when
// the same month is stored again.
TEST_F(VinculacionTest, ANonEmptyPeriodBoxAlwaysMarksTheReturn) {
  QWidget ventana;
  auto* periodo = new QLineEdit(QStringLiteral("MARZO"), &ventana);
  periodo->setObjectName(QStringLiteral("txtPeriodo"));
  PonerTag(periodo, QStringLiteral("PERIODO"));
  RecogerFormulario(2, &ventana);
  // Lowered after the first pass has stored March, so that only the repeated pass can raise it.
  Poner(Declaracion(), "Modificado", false);
  RecogerFormulario(2, &ventana);
  EXPECT_TRUE(Leer(Declaracion(), "Modificado").toBool());
  EXPECT_EQ(Leer(Declaracion(), "Periodo").toInt(), 3);
}

// All three boxes write Ejercicio in turn, in the order they were created, and each overwrites the
// one before. The order in which a window creates its boxes therefore decides the value kept, here
// 2016.
TEST_F(VinculacionTest, TheLastBoxOfAKeyIsTheOneLeftInTheModel) {
  QWidget ventana;
  for (const char* texto : {"2014", "2015", "2016"}) {
    auto* caja = new QLineEdit(QLatin1String(texto), &ventana);
    caja->setObjectName(QStringLiteral("txtEje") + QLatin1String(texto));
    PonerTag(caja, QStringLiteral("EJERCICIO"));
  }
  RecogerFormulario(2, &ventana);
  EXPECT_EQ(Leer(Declaracion(), "Ejercicio").toInt(), 2016);
}

}  // namespace
