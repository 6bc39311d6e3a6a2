#pragma once
// The page's side of the web backend, written in JavaScript (BrowserLibrary.js). Only the web
// backend's files include this.
#include <cstdint>

extern "C" {
void brivex_web_init(int adaptiveResolution);
void brivex_web_canvas_size(int* widthHeight);
void brivex_web_safe_area(int* leftTopRightBottom);
double brivex_web_pixels_per_point(); // canvas pixels in a CSS pixel
// The next queued page event (0 when none): its pointer id, x, y, scroll amounts and key name.
int brivex_web_next_event(float* idXyScroll, char* key, int keyLength);
double brivex_web_now_ms();
void brivex_web_frame_begin();

void brivex_web_clear(float r, float g, float b);
void brivex_web_fill_rect(float x, float y, float w, float h, float r, float g, float b, float a);
void brivex_web_clip(float x, float y, float w, float h); // w < 0 clears
int brivex_web_svg(const char* path);
int brivex_web_svg_state(int svg); // 1 ready, 0 decoding, -1 broken
int brivex_web_draw_sprite(int svg, int rasterW, int rasterH, float sx, float sy, float sw, float sh, float dx,
                           float dy, float dw, float dh, float rotationDeg, float pivotX, float pivotY, int flipX,
                           float r, float g, float b, float a);
float brivex_web_measure_text(const char* utf8, int pixelSize, int style, int* widthHeight);
int brivex_web_make_text(const char* utf8, int pixelSize, int style, float r, float g, float b, int* widthHeight);
void brivex_web_draw_text(int text, float x, float y, float alpha);
void brivex_web_free_text(int text);
void brivex_web_present();
uint8_t* brivex_web_png(int* length); // malloc'd bytes

int brivex_web_audio_clip(const int16_t* samples, int frames, int channels, int rate);
int brivex_web_audio_play(int voice, int clip, float volume, int loop);
void brivex_web_audio_set_volume(int voice, float volume);
void brivex_web_audio_stop(int voice, double fadeSeconds);
void brivex_web_audio_pause(int voice, int byAll);
void brivex_web_audio_resume(int voice, int onlyByAll);
int brivex_web_audio_playing(int voice);

void brivex_web_persist();
void brivex_web_open(const char* url);
// The share sheet with the picture where the browser has one, else the picture as a download.
void brivex_web_share(const uint8_t* png, int length, const char* name, const char* text);
void brivex_web_vibrate(int milliseconds);
void brivex_web_keep_screen_on(int on); // a wake lock while a race runs
void brivex_web_finished(int status);
}
