#pragma once

class Scene;

// The scene table of the program: the scene of an id (the low byte of a
// SceneCode), made with its default constructor, or null for an id whose scene
// class is not part of the program. Defined where every layer meets.
Scene* CreateScene(int sceneId);
