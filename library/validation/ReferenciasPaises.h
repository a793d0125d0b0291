#pragma once
// The countries of the reference database as the line checks read them:
// whether a country code is known, and the date a member state joined. A run
// of lines reads them once per reference database; a line checked outside a
// run reads them for itself.

#include <QHash>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace Kendrum::Importacion {

class ReferenciasPaises {
 public:
  // The countries of the reference database at `mdblec`: the run's copy while
  // a run is open (read on first use), else a fresh read. Database faults
  // are raised.
  static std::shared_ptr<const ReferenciasPaises> De(const QString& mdblec);

  // A country code with a row and a description (what the country lookup of
  // the reference data answers with a non-empty text).
  bool Conocido(QStringView codigo) const;
  // The date (yyyymmdd) the member state with this tax-number prefix joined;
  // none when no row has the prefix or the row has no date.
  std::optional<int64_t> FechaIngreso(QStringView prefijo) const;

  // While an object of this class lives, the countries read are kept per
  // reference database path on this thread. Scopes nest; the innermost one
  // holds the reads.
  class Alcance {
   public:
    Alcance();
    ~Alcance();
    Alcance(const Alcance&) = delete;
    Alcance& operator=(const Alcance&) = delete;

   private:
    friend class ReferenciasPaises;
    std::map<QString, std::shared_ptr<const ReferenciasPaises>> leidas_;
    Alcance* anterior_;
    uint64_t numero_;  // which scope of the thread, for the last lookup's memory
  };

 private:
  static std::shared_ptr<const ReferenciasPaises> Leer(const QString& mdblec);

  QHash<QString, bool> conocidos_;         // codigo: has a description
  QHash<QString, int64_t> fechasIngreso_;  // PAISINT: paisfecing, 0 when missing
};

}  // namespace Kendrum::Importacion
