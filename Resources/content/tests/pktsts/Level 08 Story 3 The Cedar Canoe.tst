1. Why was Hazel spending July at the lake?
   A. Her uncle had asked for help repairing his boathouse
   B. Her grandfather had left her the canoe in his will
  *C. Her mother was finishing a nursing course in the city
   D. Her mother wanted her to learn to build fine furniture
2. What did Hazel know about her uncle before the summer began?
   A. That he had once been the better paddler in the family
   B. That he had cared for her grandfather for almost a year
  *C. That he lived alone and rarely spoke with her mother
   D. That he had built the canoe the summer he was born
3. What was still in good condition when they examined the canoe?
   A. The green canvas that covered its hull
  *B. The frame, which was still straight
   C. The thin cedar planks along its bottom
   D. The two curved ribs nearest to the bow
4. What does the word "gunwale" mean as it is used in the story?
   A. A curved rib steamed inside a pipe
   B. The tack that holds the canvas to the hull
   C. A seat at the back of the canoe for steering
  *D. The wooden strip along the canoe's top edge
5. What can the reader infer from the way Hazel watched for her uncle's nod?
  *A. His quiet approval had come to matter a great deal to her
   B. She was afraid that he might decide to send her home early
   C. She did not understand what he was trying to teach her
   D. She thought he nodded only to stop her from talking
6. How was the silence at the lake different from the silence at home?
   A. At the lake it made Hazel feel lonely and bored
  *B. At the lake it gave her space for her own thoughts
   C. At home it came from her mother's quiet anger at her uncle
   D. At home it was broken every evening by the loons
7. Why had Jonas and Hazel's mother drifted apart?
  *A. He had not come home to help when their father was ill
   B. He had sold their father's canoe without asking her
   C. She had moved to the city and refused to visit the lake
   D. She had become a nurse instead of joining his business
8. What does Hazel begin to wonder about her mother's nursing course?
   A. Whether her mother took the course to avoid Jonas
   B. Whether her mother will really be able to finish it
   C. Whether her uncle had paid for all of her lessons
  *D. Whether it grew out of caring for her own sick father
9. Why did Hazel choose the front seat of the canoe?
   A. She was a stronger paddler than her uncle was
  *B. She wanted to leave her mother's old seat free
   C. Her mother had told her that the front was the safest seat
   D. Her uncle had always sat in the front himself
10. What does the ending, with two paddles leaning against the canoe, most likely suggest?
  *A. Jonas hopes her mother will paddle with him again
   B. Jonas plans to sell the canoe before winter
   C. Hazel wants one last trip before leaving
   D. Jonas means to give the canoe to Hazel
