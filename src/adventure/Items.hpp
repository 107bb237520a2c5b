#pragma once

#include <string_view>

/// An item is known by the instance name of its icon; its hotspots begin with the same name.
namespace larkmoor::Item {

// Main adventure.
constexpr std::string_view tazza = "tazza";                 ///< mug
constexpr std::string_view cassetta = "cassetta";           ///< audio cassette
constexpr std::string_view cartaigienica = "cartaigienica"; ///< toilet paper
constexpr std::string_view barra = "barra";                 ///< metal bar
constexpr std::string_view asciugamano = "asciugamano";     ///< towel
constexpr std::string_view poster = "poster";
constexpr std::string_view smartphone = "smartphone";
constexpr std::string_view leva = "leva";       ///< lever
constexpr std::string_view bombola = "bombola"; ///< gas cylinder
constexpr std::string_view radio = "radio";
constexpr std::string_view saldatore = "saldatore";     ///< welding gun
constexpr std::string_view cacciavite = "cacciavite";   ///< screwdriver
constexpr std::string_view batterie = "batterie";       ///< batteries, in both sections
constexpr std::string_view SmartTape = "SmartTape";     ///< the phone, bound with tape
constexpr std::string_view SaldaGas = "SaldaGas";       ///< the welding gun with its gas
constexpr std::string_view BatterRadio = "BatterRadio"; ///< the radio with its batteries

// Extra chapters.
constexpr std::string_view spazzolino = "spazzolino"; ///< toothbrush
constexpr std::string_view bastone = "bastone";       ///< stick
constexpr std::string_view ventosa = "ventosa";       ///< suction cup
constexpr std::string_view mokaopen = "mokaopen";     ///< open coffee pot
constexpr std::string_view caffebusta = "caffebusta"; ///< bag of coffee
constexpr std::string_view moka = "moka";             ///< filled coffee pot
constexpr std::string_view mokahot = "mokahot";       ///< hot coffee pot
constexpr std::string_view tazzina = "tazzina";       ///< cup
constexpr std::string_view tazzacaffe = "tazzacaffe"; ///< cup of coffee
constexpr std::string_view foil = "foil";
constexpr std::string_view batteryfoil = "batteryfoil"; ///< a lighter made of batteries and foil
constexpr std::string_view spazzolinoMelt = "spazzolinoMelt"; ///< melted toothbrush
constexpr std::string_view sturalavandini = "sturalavandini"; ///< plunger
constexpr std::string_view chiavi = "chiavi";                 ///< keys
constexpr std::string_view donuts = "donuts";
constexpr std::string_view cassettaAttrezzi = "cassettaAttrezzi"; ///< toolbox
constexpr std::string_view doortool = "doortool";
constexpr std::string_view newspaper = "newspaper";
constexpr std::string_view remote = "remote";
constexpr std::string_view magnifyinglens = "magnifyinglens";

} // namespace larkmoor::Item
