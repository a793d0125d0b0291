/*
 * Registers implementations of small interfaces with Enganche and checks which one Actual returns,
 * or that it throws a fault when there is none. Each interface has its own registration, so
 * registering a Saludo leaves Despedida without one.
 */
#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/principal/MenuDeclarantes.h"
#include "program/shell/ventanas/Enganche.h"

namespace {

// An interface nothing implements.
class Despedida {
 public:
  // Enganche takes the interface's name from here for the fault text, where the test expects it in
  // quotes.
  static constexpr const char* kNombre = "Despedida";
  virtual ~Despedida() = default;
};

// An interface no folder implements, and one implementation of it, which a
// test registers.
class Saludo {
 public:
  static constexpr const char* kNombre = "Saludo";
  virtual ~Saludo() = default;
  virtual int Responder() = 0;
};

class SaludoFijo final : public Saludo {
 public:
  explicit SaludoFijo(int respuesta) : respuesta_(respuesta) {}
  int Responder() override { return respuesta_; }

 private:
  int respuesta_;
};

TEST(Enganche, WithoutAnImplementationTheCallIsFault429NamingTheInterface) {
  try {
    Enganche<Despedida>::Actual();
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& fallo) {
    EXPECT_EQ(fallo.Numero(), Kendrum::FalloCrearObjeto);
    EXPECT_TRUE(fallo.Descripcion().contains(QStringLiteral("'Despedida'")));
  }
}

TEST(Enganche, TheLastImplementationRegisteredAnswers) {
  SaludoFijo uno(1);
  SaludoFijo dos(2);
  EXPECT_TRUE(Enganche<Saludo>::Registrar(uno));
  EXPECT_EQ(Enganche<Saludo>::Actual().Responder(), 1);
  Enganche<Saludo>::Registrar(dos);
  EXPECT_EQ(Enganche<Saludo>::Actual().Responder(), 2);
}

TEST(Enganche, TheReturnsFolderCarriesOutTheDeclarantMenu) {
  // Nothing is registered in this test, so it passes only if the real implementation is linked in
  // and has already registered itself.
  EXPECT_NO_THROW(Enganche<MenuDeclarantes>::Actual());
}

}  // namespace
