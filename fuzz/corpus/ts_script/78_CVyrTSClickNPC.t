CQelTSTrigger
{
    tid = "78";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSClickNPC
            {
            }
        }
    }
}
