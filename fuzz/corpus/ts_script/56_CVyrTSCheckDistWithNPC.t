CQelTSTrigger
{
    tid = "56";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckDistWithNPC
            {
                dist = "0.000000";
            }
        }
    }
}
