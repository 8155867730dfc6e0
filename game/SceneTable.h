#pragma once

class Scene;

// The scene table of the program: the scene of an id (the low byte of a
// SceneCode), made with its default constructor, or null for an id whose scene
// class is not part of the program. It lives here, where every layer meets;
// the engine's scene loop is handed it as a SceneFactory.
Scene* CreateScene(int sceneId);
