CQelTSTrigger
{
    tid = "97";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSItemIdentity
            {
            }
        }
    }
}
