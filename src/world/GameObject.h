#pragma once

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <memory>

// Kind codes of the things that stand on tiles. 5..7 are boxes carrying a
// Box, a Sphere or a Monument.
enum ObjectKind : int {
    NoObject = 0,
    BoxKind = 1,
    SphereKind = 2,
    MonumentKind = 3,
    BoatKind = 4,
    BoxWithBox = 5,
    BoxWithSphere = 6,
    BoxWithMonument = 7,
    SpawnerKind = 8,
};

constexpr bool isLoadedBox(int kind) { return kind >= BoxWithBox && kind <= BoxWithMonument; }

// The object a loaded Box carries on top, by the kind of the pair.
constexpr int carriedKind(int loadedKind)
{
    switch (loadedKind) {
    case BoxWithBox: return BoxKind;
    case BoxWithSphere: return SphereKind;
    case BoxWithMonument: return MonumentKind;
    default: return NoObject;
    }
}

// Everything that glides moves half of its remaining way each frame and snaps
// onto the target once both distances are below one pixel.
sf::Vector2f glideStep(sf::Vector2f position, sf::Vector2f target);
bool hasArrived(sf::Vector2f position, sf::Vector2f target);

class GameObject {
public:
    GameObject(int type, int group, const sf::Texture* texture, sf::Vector2f point);
    virtual ~GameObject() = default;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Heads for the point and covers half the remaining way (one frame's glide).
    virtual void glideTo(sf::Vector2f point);
    // Puts the object on the point at once, as if its glide had ended there.
    virtual void snapTo(sf::Vector2f point);
    // Takes a cell's size in the layout in force and snaps to the point.
    virtual void fitToLayout(sf::Vector2f point);
    virtual void draw(sf::RenderTarget& target) const;
    // Takes the object on top when this is a plain Box and the object a Box,
    // a Sphere or a Monument, and returns true. Anything refused stays with
    // the caller: nothing offered is ever lost.
    virtual bool hold(std::unique_ptr<GameObject>& object);
    virtual void dropHeld();
    virtual int getGroup() const;

    sf::Vector2f pos;
    sf::Vector2f target;
    int type;
    sf::RectangleShape shape;
    int group;
};

class Box : public GameObject {
public:
    Box(const sf::Texture* texture, sf::Vector2f point);

    void glideTo(sf::Vector2f point) override;
    void snapTo(sf::Vector2f point) override;
    void fitToLayout(sf::Vector2f point) override;
    void draw(sf::RenderTarget& target) const override;
    bool hold(std::unique_ptr<GameObject>& object) override;
    void dropHeld() override;
    int getGroup() const override;

    std::unique_ptr<GameObject> held;
};

class Sphere : public GameObject {
public:
    Sphere(int group, const sf::Texture* texture, sf::Vector2f point);
};

class Monument : public GameObject {
public:
    Monument(int group, const sf::Texture* texture, sf::Vector2f point);
};

class Boat : public GameObject {
public:
    Boat(const sf::Texture* texture, sf::Vector2f point);
};

class Spawner : public GameObject {
public:
    Spawner(const sf::Texture* texture, sf::Vector2f point);
};

// A new object of a plain kind (Box, Sphere, Monument, Boat, Spawner) with the
// given look; only Spheres and Monuments have a group of their own. Other
// kinds give nothing.
std::unique_ptr<GameObject> makePlainObject(int kind, int group, const sf::Texture* texture, sf::Vector2f point);
