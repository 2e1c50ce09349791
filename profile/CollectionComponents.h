#pragma once
// The collection's component kinds that content-pack templates may name: the mascot slots of a
// dessert and the skeleton display components, each with its plain settings.
namespace hexfeast {

class CollectionComponents {
  public:
    // Registers them with the engine's component registry (again after a reset does no harm).
    static void RegisterAll();
};

}  // namespace hexfeast
